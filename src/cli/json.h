#pragma once
// A small ordered JSON value for the headless tool's output.

#include <string>
#include <utility>
#include <vector>

namespace waterway::cli {

class Json {
 public:
  static Json Object();
  static Json Array();
  static Json String(std::string text);
  static Json Number(float value);   // shortest text that reads back to the same float
  static Json Number(double value);  // shortest text that reads back to the same double
  static Json Integer(long long value);
  static Json Bool(bool value);
  static Json Null();

  // Object: adds or replaces a member, keeping the first insertion's place.
  Json& set(const std::string& key, Json value);
  // Array: appends an element.
  Json& push(Json value);

  std::string dump() const;

 private:
  enum class Kind { Object, Array, String, Raw };
  Kind kind_ = Kind::Raw;
  std::string text_ = "null";  // String: the text; Raw: the literal (number, true, null)
  std::vector<std::pair<std::string, Json>> members_;
  std::vector<Json> elements_;
  void dumpTo(std::string& out) const;
};

}  // namespace waterway::cli
