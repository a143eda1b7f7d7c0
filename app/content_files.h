#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fb {

class Data;

/// One asset, and how to read it as the game would.
struct ContentFile {
    std::string path;
    /// Throws `DataError` when the asset, or anything that it names, is missing or malformed.
    std::function<void()> read;
};

/// The tables, in an order in which each can be read.
std::vector<ContentFile> ConfigFiles();

/// The scenes, screens and templates. One that only serves as a piece of others is read with those.
/// Throws `DataError` when the tables that name them are bad, or a file is no JSON.
std::vector<ContentFile> TemplateFiles();

/// Calls `visit` with `data` and with every value below it.
void ForEachValue(const Data& data, const std::function<void(const Data&)>& visit);

}  // namespace fb
