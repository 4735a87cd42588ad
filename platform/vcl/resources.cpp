/*
 * Maps resource names to views of their bytes, filled by constructing ResourceRegistration objects
 * and read by FindResource.
 */
#include "platform/vcl/resources.h"

#include <map>

namespace vcl {
namespace {

std::map<std::string, std::string_view>& table() {
  static std::map<std::string, std::string_view> resources;
  return resources;
}

}  // namespace

ResourceRegistration::ResourceRegistration(const char* name, const unsigned char* data, std::size_t size) {
  // Nothing is copied, so `data` must stay in place; a repeated name replaces the earlier view.
  table()[name] = std::string_view(reinterpret_cast<const char*>(data), size);
}

std::optional<std::string_view> FindResource(const std::string& name) {
  auto it = table().find(name);
  if (it == table().end()) return std::nullopt;
  return it->second;
}

}  // namespace vcl
