// The page's service worker: the page's files kept in a cache named after their build, so a reload
// works without the network, and a new build (a new name) takes over on the next load.
"use strict";
const CACHE = "kelvar-@KELVAR_PAGE_VERSION@";
const FILES = ["./", @KELVAR_PAGE_FILES@];

self.addEventListener("install", (event) => {
  // Fetched past the browser's HTTP cache, so the new cache holds this build's files.
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: "reload" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("kelvar-") && n !== CACHE)
                                      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The cache first, whatever the query: the files of one build belong together, and the network
// only serves what the cache lacks.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(event.request, { ignoreSearch: true })
    .then((hit) => hit || fetch(event.request))));
});
