/*
 * Turns settings bytes into typed values and back through a JSON tree. Reading goes from
 * ParseSettings to ParseDocument, which checks the frame of the document and passes each entry to
 * EntryFromJson; problems travel up as text, with an empty string meaning success. Writing goes
 * from SerializeSettings to Document, which tags each value with its type. The two directions must
 * stay in step, since a tag or special float spelling known to only one of them would make a
 * written file unreadable.
 */
#include "platform/SettingsFormat.hpp"

#include <cfloat>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/QuotedText.hpp"

namespace oy {
namespace {

// Document writes this number and ParseDocument accepts no other, so raising it alone makes
// existing files unreadable.
constexpr std::int64_t kFormatVersion = 1;

// Converts one {"type": value} entry; returns why it does not fit, or "" when it does.
std::string EntryFromJson(const nlohmann::json& entry, SettingsValue& out) {
    // The size check also makes the begin() calls below valid, which an empty object would not
    // allow.
    if (!entry.is_object() || entry.size() != 1) return "is not an object with one member";
    const std::string& type = entry.begin().key();
    const nlohmann::json& value = entry.begin().value();
    if (type == "int") {
        if (!value.is_number_integer()) return "is not an integer";
        // The parser stores non-negative integers as unsigned. They are checked in that form
        // because a huge one read as signed could wrap: 18446744073709551615 would become -1 and
        // pass the range test.
        if (value.is_number_unsigned()) {
            const auto u = value.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(INT32_MAX)) return "is out of the 32-bit range";
            out = static_cast<std::int32_t>(u);
            return {};
        }
        const auto i = value.get<std::int64_t>();
        if (i < INT32_MIN || i > INT32_MAX) return "is out of the 32-bit range";
        out = static_cast<std::int32_t>(i);
        return {};
    }
    if (type == "float") {
        // JSON has no literal for infinity or NaN, so these three travel as strings.
        if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            if (text == "inf") {
                out = std::numeric_limits<float>::infinity();
            } else if (text == "-inf") {
                out = -std::numeric_limits<float>::infinity();
            } else if (text == "nan") {
                out = std::numeric_limits<float>::quiet_NaN();
            } else {
                return "is not a number";
            }
            return {};
        }
        if (!value.is_number()) return "is not a number";
        const auto d = value.get<double>();
        // Checked before narrowing, as converting a double beyond the float range is undefined;
        // 1e39 is refused here. Written as a negated <= so that NaN would fail too.
        if (!(std::fabs(d) <= static_cast<double>(FLT_MAX))) return "is out of the float range";
        out = static_cast<float>(d);
        return {};
    }
    if (type == "string") {
        if (!value.is_string()) return "is not a string";
        out = value.get<std::string>();
        return {};
    }
    return "has unknown type " + Quoted(type);
}

// Finds where bad JSON goes wrong, for the message; the parse itself never throws, as the
// browser build runs without exceptions.
class FirstError : public nlohmann::json_sax<nlohmann::json> {
  public:
    std::size_t byte = 0;

    // Returning true keeps the parser going; these events carry nothing needed here, so only
    // parse_error stops the pass.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception&) override {
        byte = position;
        return false;
    }
};

std::string ParseDocument(std::string_view bytes, SettingsValues& values) {
    if (bytes.empty()) return "empty file";
    const nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        FirstError error;
        // The discarded document holds no position, so bad input is parsed a second time just to
        // find it.
        nlohmann::json::sax_parse(bytes, &error);
        return "invalid JSON at byte " + std::to_string(error.byte);
    }
    // Exactly two members, together with both lookups below, rules out extra ones.
    if (!doc.is_object() || doc.size() != 2) return "not an object with \"version\" and \"values\"";
    const auto version = doc.find("version");
    // A version written as 1.0 is refused, because the parser stores it as a float.
    if (version == doc.end() || !version->is_number_integer() ||
        version->get<std::int64_t>() != kFormatVersion) {
        return "missing or unknown \"version\"";
    }
    const auto entries = doc.find("values");
    if (entries == doc.end() || !entries->is_object()) return "no \"values\" object";
    for (const auto& [key, entry] : entries->items()) {
        SettingsValue value;
        const std::string problem = EntryFromJson(entry, value);
        // Entries converted before the bad one are already in values; ParseSettings clears them.
        if (!problem.empty()) return "value " + Quoted(key) + " " + problem;
        values.emplace(key, std::move(value));
    }
    return {};
}

// The document to write; ordered_json only so that "version" comes first for a human reader.
nlohmann::ordered_json Document(const SettingsValues& values) {
    nlohmann::ordered_json entries = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) {
        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            entry["int"] = *i;
        } else if (const auto* f = std::get_if<float>(&value)) {
            // The writer would print a non-finite number as null, which EntryFromJson refuses.
            if (std::isnan(*f)) {
                entry["float"] = "nan";
            } else if (std::isinf(*f)) {
                entry["float"] = *f > 0 ? "inf" : "-inf";
            } else {
                // Widening is exact, so 0.1f is written as 0.10000000149011612 and narrows back to
                // the same float.
                entry["float"] = static_cast<double>(*f);
            }
        } else {
            entry["string"] = std::get<std::string>(value);
        }
        entries[key] = std::move(entry);
    }
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    doc["version"] = kFormatVersion;
    doc["values"] = std::move(entries);
    return doc;
}

}  // namespace

bool ParseSettings(std::string_view bytes, SettingsValues& values, std::string& reason) {
    values.clear();
    reason = ParseDocument(bytes, values);
    // A failure halfway through leaves no partial set for the caller.
    if (!reason.empty()) values.clear();
    return reason.empty();
}

bool SerializeSettings(const SettingsValues& values, std::string& bytes, std::string& reason) {
    // Invalid UTF-8 is replaced rather than failing the save: the file must stay valid JSON, and
    // with the replacement the writer has no error left to throw.
    bytes = Document(values).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) +
            "\n";
    reason.clear();
    return true;
}

}  // namespace oy
