// Put into the page before its own scripts: how long each callback of the page's refresh takes, which is
// where the game's frames run, and whether it drew, so that the harness can read the frame time, the stalls
// of a scene switch and the pictures shown a second; and the game's frame when each touch came. The game with
// threads keeps its own account of the sound; of the game without, how each buffer of sound was filled, so
// that the harness can tell where the sound ran dry.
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

  // Each buffer of the game's sound without threads, as [when the page filled it, whether it was all silence].
  // The browser asks for one each buffer's length, from the page's one thread: one filled later than that is
  // heard as a gap or a repeat, and one that the game filled with silence while its music plays is a gap in
  // its mix.
  const buffers = (window.zelvaneSound = []);
  const create = AudioContext.prototype.createScriptProcessor;
  AudioContext.prototype.createScriptProcessor = function (...sizes) {
    const node = create.apply(this, sizes);
    window.zelvaneSoundBufferMs = (node.bufferSize / this.sampleRate) * 1000;
    let handler = null;
    Object.defineProperty(node, "onaudioprocess", {
      get: () => handler,
      set: (fill) => {
        handler = fill;
        node.addEventListener("audioprocess", (event) => {
          fill(event);
          const samples = event.outputBuffer.getChannelData(0);
          buffers.push([performance.now(), samples.every((sample) => sample === 0)]);
          if (buffers.length > 40000) buffers.splice(0, 20000);
        });
      },
    });
    return node;
  };
})();
