// The service worker, and what the page lacks where it is served. On a server
// that does not send the isolation headers itself, the page is loaded once more
// under the worker, which does. Once the page is idle, it fetches through the
// worker, which keeps it, the language model that a break in the page's
// language reads (Russian 7.7 MB, English 4.8 MB, compressed), so that a break
// works offline after one visit without a break; not when the browser is asked
// to save data.
import { OFFLINE_MODELS } from '../generated/words';
import { type Language, type WordName, tr } from './texts';

export function registerServiceWorker(language: () => Language): void {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) {
    return;
  }
  void navigator.serviceWorker.register('sw.js').then(async () => {
    await navigator.serviceWorker.ready;
    const reloaded = sessionStorage.getItem('zilmarin-isolating') === '1';
    if (!self.crossOriginIsolated && !reloaded) {
      sessionStorage.setItem('zilmarin-isolating', '1');
      location.reload();
      return;
    }
    if ((navigator as { connection?: { saveData?: boolean } }).connection?.saveData === true) {
      return;
    }
    // Fetched through the worker, which keeps every file it fetches, read to its
    // end so that the copy kept is whole, and only where no cache holds it yet:
    // keeping it again through the old worker after a reload held the new one
    // waiting, its old cache never dropped. Only a page the worker controls has
    // its fetches kept.
    if (navigator.serviceWorker.controller === null) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
    }
    const keep = async () => {
      const model = `models/${OFFLINE_MODELS[language()]}.gz`;
      if ((await caches.match(model)) !== undefined) {
        return;
      }
      try {
        await (await fetch(model)).body?.pipeTo(new WritableStream());
      } catch {
        // Kept another time, or fetched by the first break.
      }
    };
    if ('requestIdleCallback' in self) {
      requestIdleCallback(() => void keep(), { timeout: 5000 });
    } else {
      setTimeout(() => void keep(), 2000);
    }
  });
}

// What the page cannot do where it is served, in words that say what to do:
// over plain HTTP from another computer, no offline and one thread for a break;
// on a trustworthy address that is still not isolated, one thread.
export function whatThePageLacks(): WordName | null {
  if (!window.isSecureContext) {
    return 'notSecure';
  }
  const reloaded = sessionStorage.getItem('zilmarin-isolating') === '1';
  if (!self.crossOriginIsolated && (reloaded || !('serviceWorker' in navigator))) {
    return 'oneThread';
  }
  return null;
}

export function showWhatThePageLacks(): void {
  const line = document.getElementById('page_lacks') as HTMLElement;
  const lacks = whatThePageLacks();
  line.hidden = lacks === null;
  line.textContent = lacks === null ? '' : tr(lacks);
}
