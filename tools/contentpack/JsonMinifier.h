#pragma once

#include <string>
#include <string_view>

namespace contentpack {

/// The JSON text with every space, tab and line break between tokens left out; everything else,
/// the text inside strings and the spelling of every number included, stays byte for byte. Expects
/// one well-formed JSON document (check it first): it does not parse.
std::string MinifyJson(std::string_view text);

}  // namespace contentpack
