// Keeps the site in the browser's cache so that the game plays offline once it
// has loaded. install.sh stamps BUILD with a hash of the site's files and lists
// them in FILES, so a new build brings a new cache and the old one is dropped.
'use strict';

const CACHE_PREFIX = 'wordslice-';
const BUILD = 'unstamped';
const FILES = ['./', 'index.html', 'manifest.webmanifest', 'wordslice.js', 'wordslice.wasm'];
const CACHE = CACHE_PREFIX + BUILD;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await cache.addAll(FILES.map((file) => new Request(file, {cache: 'reload'})));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(CACHE_PREFIX) && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The site's own files come from the cache, the page whatever its query
// (?autoplay=1 is the same page); anything else of the site that is fetched
// later is kept too, so that it is there offline.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const page = request.mode === 'navigate';
    const cached = await cache.match(page ? 'index.html' : request, {ignoreSearch: page});
    if (cached) return cached;
    const response = await fetch(request);
    if (response.ok && response.status === 200 && !page) await cache.put(request, response.clone());
    return response;
  })());
});
