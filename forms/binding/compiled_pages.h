// Ties the pages of the setup data to the forms packages that they were compiled from.
#pragma once

namespace forms {

// PageList() must hold the compiled pages, and FormsetTable() what is installed. A page whose
// formset is not installed stays unbound. When the installed package is not the one that was
// compiled, its pages are dropped and it is parsed instead.
void BindCompiledPages();

}  // namespace forms
