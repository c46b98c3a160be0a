#include "json.h"

#include <cmath>
#include <ostream>
#include <string_view>

#include "app/numeric.h"

namespace waterway::cli {

Json Json::Object() { Json j; j.kind_ = Kind::Object; return j; }
Json Json::Array() { Json j; j.kind_ = Kind::Array; return j; }
Json Json::String(std::string text) { Json j; j.kind_ = Kind::String; j.text_ = std::move(text); return j; }
Json Json::Number(float value) {
  if (!std::isfinite(value)) return Null();
  Json j; j.text_ = RoundTripText(value); return j;
}
Json Json::Number(double value) {
  if (!std::isfinite(value)) return Null();
  Json j; j.text_ = RoundTripText(value); return j;
}
Json Json::Integer(long long value) { Json j; j.text_ = std::to_string(value); return j; }
Json Json::Bool(bool value) { Json j; j.text_ = value ? "true" : "false"; return j; }
Json Json::Null() { Json j; j.text_ = "null"; return j; }
Json Json::Written(std::function<void(JsonSink&)> write) {
  Json j; j.kind_ = Kind::Written; j.written_ = std::move(write); return j;
}

Json& Json::set(const std::string& key, Json value) {
  for (auto& m : members_)
    if (m.first == key) { m.second = std::move(value); return *this; }
  members_.emplace_back(key, std::move(value));
  return *this;
}

Json& Json::push(Json value) { elements_.push_back(std::move(value)); return *this; }

namespace {

// The length of the well-formed UTF-8 sequence at the start of `s`, or 0 when
// none starts there; `valid` is then how many bytes make up the maximal
// prefix of a sequence (at least 1), each such run replaced by one U+FFFD as
// Unicode recommends and Qt's decoder does.
std::size_t Utf8Sequence(std::string_view s, std::size_t& valid) {
  const auto lead = static_cast<unsigned char>(s[0]);
  valid = 1;
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= s.size()) return 0;
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF)) return 0;
    valid = i + 1;
  }
  return length;
}

// A JSON string: control characters escaped, and bytes that are not UTF-8
// (an argument can be any bytes) written as U+FFFD, so every output is valid.
void Quote(std::string_view s, std::string& out) {
  out.push_back('"');
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      std::size_t valid = 0;
      const std::size_t length = Utf8Sequence(s.substr(i), valid);
      if (length > 0) {
        out.append(s.substr(i, length));
        i += length;
      } else {
        out += "\xEF\xBF\xBD";
        i += valid;
      }
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          const char* hex = "0123456789abcdef";
          out += "\\u00";
          out.push_back(hex[c >> 4]);
          out.push_back(hex[c & 0xF]);
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
    ++i;
  }
  out.push_back('"');
}

}  // namespace

void JsonSink::string(std::string_view text) {
  Quote(text, text_);
  if (out_ && text_.size() >= kPiece) flush();
}

void JsonSink::flush() {
  if (!out_ || text_.empty()) return;
  out_->write(text_.data(), static_cast<std::streamsize>(text_.size()));
  text_.clear();
}

void Json::write(JsonSink& out) const {
  switch (kind_) {
    case Kind::Object: {
      out.raw("{");
      bool first = true;
      for (auto& [k, v] : members_) {
        if (!first) out.raw(", ");
        first = false;
        out.string(k);
        out.raw(": ");
        v.write(out);
      }
      out.raw("}");
      break;
    }
    case Kind::Array: {
      out.raw("[");
      bool first = true;
      for (auto& v : elements_) {
        if (!first) out.raw(", ");
        first = false;
        v.write(out);
      }
      out.raw("]");
      break;
    }
    case Kind::String: out.string(text_); break;
    case Kind::Raw: out.raw(text_); break;
    case Kind::Written: written_(out); break;
  }
}

std::string Json::dump() const {
  std::string text;
  {
    JsonSink sink(text);
    write(sink);
  }
  return text;
}

}  // namespace waterway::cli
