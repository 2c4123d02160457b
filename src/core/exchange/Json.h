#pragma once
// A small JSON reader and the string escaping of the writers: enough for the
// document's JSON form, with the line and column of every value so problems
// can point at them. Objects keep their members in file order.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mv {

struct JsonValue {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type Kind = Type::Null;
    bool Bool = false;
    std::string Text;  // the string, or the number as written
    std::vector<JsonValue> Items;
    std::vector<std::pair<std::string, JsonValue>> Members;
    int Line = 0;
    int Column = 0;

    // The member of an object, or null.
    const JsonValue* Find(std::string_view name) const;
    // A number that is a whole number within long long.
    std::optional<long long> Integer() const;
};

struct JsonParse {
    std::optional<JsonValue> Value;
    int Line = 0;
    int Column = 0;
    std::string Message;  // empty on success
};

// The whole text as one value (nesting limited to 64 levels).
JsonParse ParseJson(std::string_view text);

// A JSON string literal of UTF-8 text; control characters as \u00XX.
std::string JsonString(std::string_view utf8);
// A JSON string literal of stored bytes: every byte from 0x80 as \u00XX (its
// Latin-1 value), so any bytes map back one to one (BytesFromJsonString).
std::string JsonByteString(std::string_view bytes);
// The bytes a JsonByteString stands for; nothing when a character is past U+00FF.
std::optional<std::string> BytesFromJsonString(std::string_view utf8);

}  // namespace mv
