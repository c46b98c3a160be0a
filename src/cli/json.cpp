#include "json.h"

#include <cmath>
#include <ostream>
#include <string_view>

#include "base/json_reader.h"
#include "base/numeric.h"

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

void JsonSink::string(std::string_view text) {
  AppendJsonString(text, text_);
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
