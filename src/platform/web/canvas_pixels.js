// How many of the canvas's pixels go to one of the page's points, which SDL asks whenever it sizes the canvas
// to the window: the screen's own number, but never so many that the canvas would be larger than the art's
// whole picture of the play area. A finer screen shows the art no sharper, and each pixel more costs the
// phone at every frame. The browser scales the canvas up to the screen. A page too slow for all the game's
// frames draws a share of those pixels, which the game sets as `Module.pixelShare` (platform/pixel_share.h).
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    // Without WebGL, SDL draws on the processor into a picture of the window's points, and lays it on the
    // canvas's corner: the canvas then needs a pixel to a point, or the game fills only a part of it.
    if (Module['drawsWithWebGL'] === undefined) {
      const probe = document.createElement('canvas').getContext('webgl');
      Module['drawsWithWebGL'] = !!probe;
      const lose = probe && probe.getExtension('WEBGL_lose_context');
      if (lose) lose.loseContext();
    }
    if (!Module['drawsWithWebGL']) return 1;
    const art = {width: 1920, height: 1280};  // the play area at the art's two pixels to a point
    const screen = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1;
    const share = Module['pixelShare'] || 1;
    const box = Module['canvas'].getBoundingClientRect();
    if (box.width < 1 || box.height < 1) return share * screen;
    return share * Math.min(screen, art.width / box.width, art.height / box.height);
  },
});
