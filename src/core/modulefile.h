#pragma once
// Where the program's modules are: the shared objects it loads when it
// first needs them, after its first paint (the program itself, the
// computer algebra of the hints). A program that runs from its build
// folder takes them from there; an installed one from the folder the
// package puts them in, found from its own: <bin>/../lib/<multiarch>/quadrivo.

#include <string>
#include <string_view>

namespace quadrivo {

// The file of the module `name` ("quadrivo-algebra" → …/quadrivo-algebra.so).
std::string ModuleFile(std::string_view name);

} // namespace quadrivo
