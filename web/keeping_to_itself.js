"use strict";

// The game's sound is mixed on the browser's audio thread in memory that it shares with the page, and a browser
// shares memory only with a page that keeps to itself: one whose answers say that it opens no other site's
// windows and takes in nothing from another site that has not agreed to it. A host that does not say so for
// us is answered for here: each of the page's own files comes from the network as the host gave it, its
// status, body and caching untouched, with those two headers added. The page registers this where the host
// leaves them out, and only where the browser allows it (over https, or on this machine).

const keptToItself = [["Cross-Origin-Opener-Policy", "same-origin"], ["Cross-Origin-Embedder-Policy", "require-corp"]];

// In charge at once, of the page that registered it too, so that its one reload is the last.
self.addEventListener("install", () => self.skipWaiting());
self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (new URL(request.url).origin !== self.location.origin) return;
  // The browser refuses this one from anywhere but the network's own cache; left to it as it is.
  if (request.cache === "only-if-cached" && request.mode !== "same-origin") return;
  // A file that does not come fails here as it would without us, and the page tries it again as it would.
  event.respondWith(fetch(request).then(keepingToItself));
});

function keepingToItself(answer) {
  // A redirection not followed, or an answer the page may not read, cannot be remade, and needs no headers.
  if (answer.type === "opaque" || answer.type === "opaqueredirect" || answer.status === 0) return answer;
  const headers = new Headers(answer.headers);
  for (const [name, value] of keptToItself) headers.set(name, value);
  return new Response(answer.body, { status: answer.status, statusText: answer.statusText, headers });
}
