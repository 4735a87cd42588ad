// The program's named resources (form definitions, pictures, the manifest), embedded by the build.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vcl {

std::optional<std::string_view> FindResource(const std::string& name);

// The build's generated sources register each resource at start-up with one of these.
struct ResourceRegistration {
  ResourceRegistration(const char* name, const unsigned char* data, std::size_t size);
};

}  // namespace vcl
