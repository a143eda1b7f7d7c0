#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/fields.h"

// A backend command is a group, an underscore and a name: "amazon-auth_login".

namespace fb {

/// The groups that have a request processor.
struct ResProcessorGroups {
    static constexpr std::string_view kAmazonAuth = "amazon-auth";
};

/// The commands that the backend knows.
struct BackendServiceFunctions {
    static constexpr std::string_view kLogin = "amazon-auth_login";

    static constexpr std::array kAll{kLogin};
};

/// Empty for a command without an underscore.
std::string GroupOfCommand(std::string_view command);
/// The whole of a command without an underscore.
std::string NameOfCommand(std::string_view command);
/// A request's data as the log may show it: that of a login is masked.
std::string_view LoggableData(std::string_view command, std::string_view data);

/// Something with a field list, which travels as JSON.
template <class T>
concept JsonRecord = requires(T record, Fields& fields) {
    record.ListFields(fields);
};

/// Throws `DataError` unless the text is a `T`.
template <class T>
T ParseResponse(std::string_view json) {
    return FromData<T>(Data::Parse(json, "the response"));
}

enum class ResponseCode {
    New = 1,
    Unknown = 100,
    Success = 101,
    Canceled = 102,
    DatabaseError = 103,
    NoInternet = 105
};

/// Any number goes: a plain failure has 0, which is no member.
template <>
struct FieldCodec<ResponseCode> {
    static void Read(const DataCursor& at, ResponseCode& code);
    static Data Write(ResponseCode code) { return static_cast<int>(code); }
};

/// The envelope of every answer.
struct GenericResponseVO {
    GenericResponseVO() = default;
    explicit GenericResponseVO(bool success)
        : success(success), responseCode(success ? ResponseCode::Success : ResponseCode{}) {}

    void SetData(std::string json) { entity = std::move(json); }
    void SetData(const JsonRecord auto& record) { entity = ToData(record).ToJson(); }
    template <class T>
    std::optional<T> GetData() const {
        return entity.empty() ? std::nullopt : std::optional(ParseResponse<T>(entity));
    }

    void ListFields(Fields& fields);

    bool success = false;
    std::string errorMessage;
    ResponseCode responseCode = ResponseCode::New;
    /// The payload, as JSON.
    std::string entity;
};

}  // namespace fb
