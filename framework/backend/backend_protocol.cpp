/*
 * Splits command texts at their underscores, masks login data for the log and maps the response
 * envelope to its fields.
 */
#include "framework/backend/backend_protocol.h"

namespace fb {

std::string GroupOfCommand(std::string_view command) {
    const auto end = command.find('_');
    return std::string(command.substr(0, end == command.npos ? 0 : end));
}

// Stops at a second underscore: "a_b_c" gives "b".
std::string NameOfCommand(std::string_view command) {
    if (const auto group = command.find('_'); group != command.npos) command.remove_prefix(group + 1);
    return std::string(command.substr(0, command.find('_')));
}

// Compares names without their groups, so "x_login" is masked too. The result may point into
// `data` and must not outlive it.
std::string_view LoggableData(std::string_view command, std::string_view data) {
    return NameOfCommand(command) == NameOfCommand(BackendServiceFunctions::kLogin) ? "***" : data;
}

void FieldCodec<ResponseCode>::Read(const DataCursor& at, ResponseCode& code) {
    int number = 0;
    ReadField(at, number);
    code = static_cast<ResponseCode>(number);
}

void GenericResponseVO::ListFields(Fields& fields) {
    fields("success", success)("errorMessage", errorMessage)("responseCode", responseCode)("entity", entity);
}

}  // namespace fb
