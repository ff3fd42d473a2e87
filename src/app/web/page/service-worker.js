// Keeps the whole game in the browser's cache, so it starts without a network. The build
// stamps VERSION from the files' contents: a new build fills a new cache and drops the old.
const VERSION = '@VERSION@';
const CACHE = 'farmcrowd-' + VERSION;
const FILES = ['./', 'index.html', 'ad_slot.js', 'farmcrowd.js', 'farmcrowd.wasm', 'manifest.webmanifest',
               'icon-192.png', 'icon-512.png'];
// One font for each language (font-zh.ttf, ...): only the one the game asks for is fetched, and
// kept once it came.
const KEPT_ON_USE = /\/font-[a-z]+\.ttf$/;
// The page may fetch its font before this worker runs, so the font of the browser's language
// is kept from the start, chosen as the game chooses it (browser_host.cpp).
const FONT_LANGUAGES = ['zh', 'en', 'ru', 'ar', 'fr', 'vi', 'pt'];
const language = (navigator.language || 'en').slice(0, 2).toLowerCase();
const FONT = 'font-' + (FONT_LANGUAGES.includes(language) ? language : 'zh') + '.ttf';

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.concat([FONT]))).then(() => self.skipWaiting()));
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
    cache.match(event.request, {ignoreSearch: true}).then((hit) => hit || fetch(event.request).then((response) => {
      if (response.ok && KEPT_ON_USE.test(new URL(event.request.url).pathname)) {
        cache.put(event.request, response.clone());
      }
      return response;
    }))));
});
