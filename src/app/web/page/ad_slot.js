// The page's rewarded-video slot, which the game reads as window.farmcrowdAdSlot:
//   ready()     true while a video can be shown
//   show(done)  shows it and calls done(watched), watched true only when seen to the end
// A page that serves its own ads sets the slot before this file runs. Otherwise, when the page
// has loaded the standard H5 games ad placement API (adBreak / adConfig), now or later, the slot
// offers its rewarded placement. Without it no video is ever ready and the game says so.
(function () {
  if (window.farmcrowdAdSlot) return;
  const kRetryMs = 30000;  // a placement with no ad to give is asked again after this
  let showAd = null;       // the placement's own show function while a reward is on offer
  let finish = null;       // done() of the video being shown
  let watched = false;

  function offer() {
    window.adBreak({
      type: 'reward',
      name: 'farmcrowd-reward',
      beforeReward: (show) => { showAd = show; },
      adViewed: () => { watched = true; },
      adDismissed: () => { watched = false; },
      adBreakDone: () => {
        const wasShown = finish !== null;
        showAd = null;
        if (finish) finish(watched);
        finish = null;
        setTimeout(offer, wasShown ? 0 : kRetryMs);
      },
    });
  }

  // The placement API may load after the page: it is looked for whenever the game asks.
  let started = false;
  function start() {
    if (started || typeof window.adBreak !== 'function') return started;
    started = true;
    if (typeof window.adConfig === 'function') window.adConfig({preloadAdBreaks: 'on', sound: 'on'});
    offer();
    return true;
  }

  window.farmcrowdAdSlot = {
    ready: () => start() && showAd !== null && finish === null,
    show: (done) => {
      if (!showAd || finish) return done(false);
      watched = false;
      finish = done;
      showAd();
    },
  };
})();
