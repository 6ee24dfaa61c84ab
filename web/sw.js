// Quartet's service worker: keeps the page, program and data of this build for offline play.
// The build writes its own version in place of @VERSION@, so a new build replaces the old copy.
'use strict';
const CACHE = 'quartet-@VERSION@';
const FILES = ['./', 'index.html', 'quartet.js', 'quartet.wasm', 'data.js', 'quartet.data',
               'manifest.webmanifest', 'icon.svg', 'icon-192.png', 'icon-512.png'];

// Fetched past the browser's HTTP cache: a host that lets files be cached for a while would
// otherwise hand a new build's worker the old build's files.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((f) => new Request(f, {cache: 'reload'}))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('quartet-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// This build's files come from the cache; anything else (or a file missing there) from the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  if (url.origin !== location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, {ignoreSearch: true}).then((hit) => hit || fetch(event.request))));
});
