// Keeps the page's files for use with the network off. The build puts the
// page's digest into the cache name, so a new build replaces the old copy.
// Other pages of the same origin keep caches of their own: only this page's
// older copies, named with its prefix, are deleted.
"use strict";

const PREFIX = "lccalc-";
const CACHE = PREFIX + "@digest@";
// The build puts in the manifests' names, one a language.
const MANIFESTS = "@manifests@".split(" ");
const FILES = ["./", "index.html", ...MANIFESTS, "icons/lccalc-192.png", "icons/lccalc-512.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => names.filter((name) => name.startsWith(PREFIX) && name !== CACHE))
      .then((older) => Promise.all(older.map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// Cache first: the files change only with a new build, and a new build
// comes with a new service worker.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request)));
});
