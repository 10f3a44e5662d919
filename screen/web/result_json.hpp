#pragma once
#include <string>

#include "screen/platform.hpp"

namespace zeb::web {

// The result as the page takes it (see zeb_page_record in page.cpp): one JSON
// object, in UTF-8, with every field present.
std::string result_json(const ExerciseResult& result);

}  // namespace zeb::web
