# Writes the page's service worker (service-worker.js) from its template: the list of the
# page's files and a version made of their hashes, so that any change of any file makes a
# new worker, which fetches the new files and drops the old ones.
#   cmake -DPAGE_DIR=build/web -DTEMPLATE=.../service-worker.js.in "-DFILES=a;b" -P service-worker.cmake
set(hashes "")
set(names "")
foreach(f IN LISTS FILES)
    file(SHA256 ${PAGE_DIR}/${f} h)
    string(APPEND hashes "${f}=${h}\n")
    string(APPEND names "  './${f}',\n")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 VERSION)
set(FILE_LIST "${names}")
configure_file(${TEMPLATE} ${PAGE_DIR}/service-worker.js @ONLY)
