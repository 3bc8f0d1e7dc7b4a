/*
 * Binds the libcurl functions in Table to the shared library at run time. Prepare and Functions go
 * through the same LateTable, so a load begun by one is the load the other waits for.
 */
#include "platform/Curl.h"

#include "engine/core/LateLibrary.h"

namespace Platform::Curl {
namespace {

// The string picks the function and the field fixes the type it is called through, so each pair
// must match. The chain stops at the first missing symbol and gives false. A new Table field needs
// its own find here.
bool Fill(Table& t, const Engine::LateFinder& find) {
    return find("curl_global_init", t.GlobalInit) && find("curl_free", t.Free) && find("curl_easy_init", t.EasyInit) &&
           find("curl_easy_cleanup", t.EasyCleanup) && find("curl_easy_setopt", t.EasySetopt) &&
           find("curl_easy_getinfo", t.EasyGetinfo) && find("curl_easy_strerror", t.EasyStrerror) &&
           find("curl_easy_unescape", t.EasyUnescape) && find("curl_slist_append", t.SlistAppend) &&
           find("curl_slist_free_all", t.SlistFreeAll) && find("curl_multi_init", t.MultiInit) &&
           find("curl_multi_cleanup", t.MultiCleanup) && find("curl_multi_add_handle", t.MultiAddHandle) &&
           find("curl_multi_remove_handle", t.MultiRemoveHandle) && find("curl_multi_perform", t.MultiPerform) &&
           find("curl_multi_info_read", t.MultiInfoRead) && find("curl_multi_poll", t.MultiPoll) &&
           find("curl_multi_wakeup", t.MultiWakeup) && find("curl_url", t.Url) &&
           find("curl_url_cleanup", t.UrlCleanup) && find("curl_url_set", t.UrlSet) && find("curl_url_get", t.UrlGet);
}

Engine::LateTable<Table>& Library() {
    static Engine::LateTable<Table> table("libcurl.so.4", Fill);
    return table;
}

} // namespace

void Prepare() { Library().Prepare(); }

const Table* Functions(std::string& reason) { return Library().Functions(reason); }

} // namespace Platform::Curl
