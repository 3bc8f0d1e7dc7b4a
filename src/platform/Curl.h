#pragma once
// Curl: the libcurl functions the game uses, looked up at run time. libcurl and the two dozen libraries it brings
// take some milliseconds to load, which the first frame does not need; Prepare loads them on a worker once the
// window is open. Contract: Functions waits for that load and answers the table, or nothing (with the reason)
// when the library cannot be loaded; requests then fail and links are ignored. Misuse: calling through the table
// before Functions answered; curl_global_init is the caller's (Http), as libcurl wants it once.
#include <curl/curl.h>
#include <string>

namespace Platform::Curl {

struct Table {
    decltype(&curl_global_init) GlobalInit;
    decltype(&curl_free) Free;
    decltype(&curl_easy_init) EasyInit;
    decltype(&curl_easy_cleanup) EasyCleanup;
    decltype(&curl_easy_setopt) EasySetopt;
    decltype(&curl_easy_getinfo) EasyGetinfo;
    decltype(&curl_easy_strerror) EasyStrerror;
    decltype(&curl_easy_unescape) EasyUnescape;
    decltype(&curl_slist_append) SlistAppend;
    decltype(&curl_slist_free_all) SlistFreeAll;
    decltype(&curl_multi_init) MultiInit;
    decltype(&curl_multi_cleanup) MultiCleanup;
    decltype(&curl_multi_add_handle) MultiAddHandle;
    decltype(&curl_multi_remove_handle) MultiRemoveHandle;
    decltype(&curl_multi_perform) MultiPerform;
    decltype(&curl_multi_info_read) MultiInfoRead;
    decltype(&curl_multi_poll) MultiPoll;
    decltype(&curl_multi_wakeup) MultiWakeup;
    decltype(&curl_url) Url;
    decltype(&curl_url_cleanup) UrlCleanup;
    decltype(&curl_url_set) UrlSet;
    decltype(&curl_url_get) UrlGet;
};

// Starts loading the library on a worker; later calls do nothing.
void Prepare();
// The functions once loaded; nothing when the library or one of them is missing, and why in `reason`.
const Table* Functions(std::string& reason);

} // namespace Platform::Curl
