// Keeps the whole game in the browser's cache, so it starts without a network. The build
// stamps VERSION from the files' contents: a new build fills a new cache and drops the old.
const VERSION = '@VERSION@';
const CACHE = 'farmcrowd-' + VERSION;
const FILES = ['./', 'index.html', 'ad_slot.js', 'farmcrowd.js', 'farmcrowd.wasm', 'farmcrowd.data',
               'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('farmcrowd-') && n !== CACHE)
                                      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The cache first: the files of one build never change. Anything else goes to the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, {ignoreSearch: true}).then((hit) => hit || fetch(event.request))));
});
