// Put into the page before its own scripts: how long each callback of the page's refresh takes, which is
// where the game's frames run, so that the harness can read the frame time and the stalls of a scene switch.
(() => {
  const frames = (window.zelvaneFrames = []);
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) =>
    request((time) => {
      const start = performance.now();
      try {
        callback(time);
      } finally {
        frames.push([start, performance.now() - start]);
        if (frames.length > 20000) frames.splice(0, 10000);
      }
    });
})();
