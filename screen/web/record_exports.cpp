// The record's own code, as the page calls it: the file it saves and the Class
// view's report. Each answer stays valid until the next call.
#include <emscripten/emscripten.h>

#include <string>

#include "screen/web/record_bridge.hpp"

namespace {

std::string g_answer;
zeb::web::ClassFiles g_class;

}  // namespace

extern "C" {

// The record file of the results the page keeps (a JSON array), for `student`.
EMSCRIPTEN_KEEPALIVE const char* zeb_record_file(const char* results_json, const char* student) {
    g_answer = zeb::web::page_record_file(results_json ? results_json : "", student ? student : "");
    return g_answer.c_str();
}

// The Class view: the files opened, one call each, then the report as JSON.
EMSCRIPTEN_KEEPALIVE void zeb_class_begin() { g_class = zeb::web::ClassFiles(); }
EMSCRIPTEN_KEEPALIVE void zeb_class_add(const char* name, const char* text) {
    g_class.add(name ? name : "", text ? text : "");
}
EMSCRIPTEN_KEEPALIVE const char* zeb_class_report() {
    g_answer = zeb::web::class_report_json(g_class);
    return g_answer.c_str();
}

}  // extern "C"
