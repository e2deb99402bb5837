// Keeps the site in the browser's cache so that the game plays offline once it
// has loaded. install.sh stamps BUILD with a hash of the site's files and lists
// them in FILES, so a new build brings a new cache and the old one is dropped.
//
// Each file crosses the network once: the install keeps only the shell (the
// page, its manifest and icons), and the rest is kept as the page fetches it
// through the worker. What the page fetched before the worker took it over
// is in the browser's HTTP cache, so once the first level is playable the
// page asks the worker to keep the site (a 'keep-site' message): each file
// the cache still lacks (the other levels' files, the licences) is asked for
// one at a time, at low priority, as a revalidation that the server answers
// with a 304 when the HTTP cache holds the file unchanged.
'use strict';

const CACHE_PREFIX = 'wordslice-';
const BUILD = 'unstamped';
const FILES = ['index.html', 'manifest.webmanifest', 'wordslice.js', 'wordslice.wasm'];
const SHELL = FILES.filter((file) => file === 'index.html' || file === 'manifest.webmanifest' ||
                                     file.startsWith('icons/'));
const CACHE = CACHE_PREFIX + BUILD;

// The file asked for again: from the HTTP cache once the server says it is
// unchanged, else from the server.
const revalidate = (url) => fetch(new Request(url, {cache: 'no-cache', priority: 'low'}));

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // The page as the browser loaded it (its address may carry a query),
    // so that it is revalidated rather than fetched again.
    const windows = await self.clients.matchAll({type: 'window', includeUncontrolled: true});
    const opened = windows.map((w) => new URL(w.url)).find((url) =>
      url.origin === self.location.origin && new URL('./', url).href === self.registration.scope);
    await Promise.all(SHELL.map(async (file) => {
      const response = await revalidate(file === 'index.html' && opened ? opened.href : file);
      if (!response.ok || response.status !== 200) throw new Error(`${file}: HTTP ${response.status}`);
      await cache.put(file, response);
    }));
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

// The files on their way from the network, by URL: each a promise that it is
// kept, so that one asked for again meanwhile (by the page or by keepSite)
// is taken from the cache once it is there, not fetched a second time.
const coming = new Map();
function keepComing(url, keeping) {
  const kept = keeping.finally(() => coming.delete(url));
  coming.set(url, kept);
  return kept;
}

// Every file of the site that the cache lacks, one at a time; then tells the
// page that asked that the site is kept.
let keeping = null;
async function keepSite() {
  const cache = await caches.open(CACHE);
  for (const file of FILES) {
    const url = new URL(file, self.location).href;
    await coming.get(url)?.catch(() => {});
    if (await cache.match(file)) continue;
    try {
      await keepComing(url, (async () => {
        const response = await revalidate(file);
        if (response.ok && response.status === 200) await cache.put(file, response);
      })());
    } catch (e) {
      console.warn(`The cache lacks ${file} (${e.message})`);
    }
  }
}

self.addEventListener('message', (event) => {
  if (event.data !== 'keep-site') return;
  keeping ??= keepSite().finally(() => { keeping = null; });
  event.waitUntil(keeping.then(() => event.source?.postMessage('site-kept')));
});

// The site's own files come from the cache, the page whatever its query
// (?autoplay=1 is the same page); anything else of the site that is fetched
// is kept too, so that it is there offline. The response goes to the page
// as it arrives, while the cache keeps its copy; a file on its way already
// is awaited instead.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const page = request.mode === 'navigate';
    const cached = await cache.match(page ? 'index.html' : request, {ignoreSearch: page});
    if (cached) return cached;
    const pending = page ? undefined : coming.get(url.href);
    if (pending) {
      await pending.catch(() => {});
      const kept = await cache.match(request);
      if (kept) return kept;
    }
    const response = await fetch(request);
    if (response.ok && response.status === 200 && !page && !request.headers.has('range'))
      event.waitUntil(keepComing(url.href, cache.put(request, response.clone())));
    return response;
  })());
});
