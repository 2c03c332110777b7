/*
 * Turns the list of baked files into text and back: a line for each, with its name, size and
 * groups parted by spaces, between a fixed head and foot. Order is kept both ways, and the pack
 * joins its files in that same order.
 */
#include "platform/manifest.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>

#include "platform/data_error.h"

namespace zv {
namespace {

// A list of another version, or one cut short, is noticed.
constexpr std::string_view head = "zelvane files 1\n";
constexpr std::string_view foot = "end\n";

// The views point into the text behind `line`, which must outlive them. Two spaces in a row give
// an empty word.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> found;
  while (!line.empty()) {
    const std::size_t space = line.find(' ');
    found.push_back(line.substr(0, space));
    line.remove_prefix(space == line.npos ? line.size() : space + 1);
  }
  return found;
}

}  // namespace

// Names and groups must hold no space or newline, and an entry needs a group, or `readManifest`
// cannot give the same back.
std::string writeManifest(const std::vector<ManifestEntry>& entries) {
  std::string text(head);
  for (const auto& [file, size, groups] : entries) {
    text += file + ' ' + std::to_string(size);
    for (const std::string& group : groups) text += ' ' + group;
    text += '\n';
  }
  return text += foot;
}

std::string packOf(const std::vector<ManifestEntry>& entries, const std::filesystem::path& dataFolder) {
  std::string pack;
  for (const ManifestEntry& entry : entries) {
    if (std::ranges::count(entry.groups, manifest::start) == 0) continue;
    std::ifstream in(dataFolder / entry.file, std::ios::binary);
    pack.append(std::istreambuf_iterator<char>(in), {});
  }
  return pack;
}

std::vector<ManifestEntry> readManifest(std::string_view text, std::string_view file) {
  const auto damaged = [&] { return DataError(std::string(file), "is damaged"); };
  // Head and foot cannot overlap, so the length worked out next never wraps below zero.
  if (!text.starts_with(head) || !text.ends_with(foot)) throw damaged();
  text = text.substr(head.size(), text.size() - head.size() - foot.size());
  std::vector<ManifestEntry> entries;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == text.npos) throw damaged();
    const std::vector<std::string_view> line = words(text.substr(0, end));
    text.remove_prefix(end + 1);
    ManifestEntry& entry = entries.emplace_back();
    if (line.size() < 3) throw damaged();
    entry.file = line[0];
    const auto [rest, failure] = std::from_chars(line[1].data(), line[1].data() + line[1].size(), entry.size);
    // Parsing stops at the first character that is no digit: "12x" gives 12 with "x" left over,
    // and is refused.
    if (failure != std::errc() || rest != line[1].data() + line[1].size()) throw damaged();
    entry.groups.assign(line.begin() + 2, line.end());
  }
  return entries;
}

}  // namespace zv
