#pragma once

#include <litehtml/litehtml.h>

#include <memory>

namespace wz {

// The root element of a page. Before anything of the page is laid out, it holds every table to the spans that a
// browser allows and all of them together to a size that a page can afford: a table that would still be larger loses
// its spans, and one that is too large even then is left out.
std::shared_ptr<litehtml::element> makeBoundedRoot(const std::shared_ptr<litehtml::document>& document);

}  // namespace wz
