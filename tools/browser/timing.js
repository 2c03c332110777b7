// Put into the page before its own scripts: how long each callback of the page's refresh takes, which is
// where the game's frames run, and whether it drew, so that the harness can read the frame time, the stalls
// of a scene switch and the pictures shown a second; and the game's frame when each touch came. The page keeps
// its own account of the sound.
(() => {
  const frames = (window.zelvaneFrames = []);
  // The game draws with WebGL, or where a browser has none, lays a picture drawn on the processor.
  let drew = false;
  const draws = [[window.WebGLRenderingContext, "drawArrays"], [window.WebGL2RenderingContext, "drawArrays"],
                 [window.CanvasRenderingContext2D, "putImageData"]];
  for (const [kind, name] of draws.filter(([kind]) => kind)) {
    const draw = kind.prototype[name];
    kind.prototype[name] = function (...call) {
      drew = true;
      return draw.apply(this, call);
    };
  }
  // How many touches have reached the page, and the game's count of frames when the last did: the game takes a
  // touch before its next frame, so a harness that counts its waits from there keeps to the game's time however
  // late a busy machine brings the touch.
  const touched = (window.zelvaneTouched = {count: 0, frame: 0});
  for (const kind of ["pointerdown", "pointermove", "pointerup", "pointercancel"]) {
    window.addEventListener(kind, (event) => {
      if (event.pointerType != "touch") return;
      touched.count += 1;
      touched.frame = (window.Module && Module.framesRun) || 0;
    }, true);
  }

  // The canvas's width after each resizing, as [when, width]: a slow page draws fewer pixels.
  const widths = (window.zelvaneCanvasWidths = []);
  window.addEventListener("resize", () => setTimeout(() => {
    const canvas = document.querySelector("canvas");
    if (canvas) widths.push([performance.now(), canvas.width]);
  }));

  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) =>
    request((time) => {
      const start = performance.now();
      drew = false;
      try {
        callback(time);
      } finally {
        frames.push([start, performance.now() - start, drew]);
        if (frames.length > 20000) frames.splice(0, 10000);
      }
    });
})();
