#include "json.h"

#include <cmath>
#include <cstdio>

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

Json& Json::set(const std::string& key, Json value) {
  for (auto& m : members_)
    if (m.first == key) { m.second = std::move(value); return *this; }
  members_.emplace_back(key, std::move(value));
  return *this;
}

Json& Json::push(Json value) { elements_.push_back(std::move(value)); return *this; }

namespace {
void Quote(const std::string& s, std::string& out) {
  out.push_back('"');
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
  }
  out.push_back('"');
}
}  // namespace

void Json::dumpTo(std::string& out) const {
  switch (kind_) {
    case Kind::Object: {
      out.push_back('{');
      bool first = true;
      for (auto& [k, v] : members_) {
        if (!first) out += ", ";
        first = false;
        Quote(k, out);
        out += ": ";
        v.dumpTo(out);
      }
      out.push_back('}');
      break;
    }
    case Kind::Array: {
      out.push_back('[');
      bool first = true;
      for (auto& v : elements_) {
        if (!first) out += ", ";
        first = false;
        v.dumpTo(out);
      }
      out.push_back(']');
      break;
    }
    case Kind::String: Quote(text_, out); break;
    case Kind::Raw: out += text_; break;
  }
}

std::string Json::dump() const {
  std::string out;
  dumpTo(out);
  return out;
}

}  // namespace waterway::cli
