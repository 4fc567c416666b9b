// Ways to look at a picture of the stage: colours at places, and where two pictures differ.

export function rgbOf(hex) {
  return [(hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff];
}

// The largest difference of one channel: 0 for the same colour, 255 for black and white.
export function distance(a, b) {
  return Math.max(Math.abs(a[0] - b[0]), Math.abs(a[1] - b[1]), Math.abs(a[2] - b[2]));
}

// Whether the pixel at (x, y), or one of its neighbours within `reach` (for thin or
// smoothed edges), has about the colour `hex`.
export function shows(picture, x, y, hex, { tolerance = 48, reach = 0 } = {}) {
  const wanted = rgbOf(hex);
  for (let dy = -reach; dy <= reach; dy++)
    for (let dx = -reach; dx <= reach; dx++)
      if (distance(picture.rgb(x + dx, y + dy), wanted) <= tolerance) return true;
  return false;
}

export function colourAt(picture, x, y) {
  return '#' + picture.rgb(x, y).map((c) => c.toString(16).padStart(2, '0')).join('');
}

// The smallest box { left, top, right, bottom } (inclusive) holding every pixel of `box`
// that differs between the pictures, or null when they are the same there.
export function changedBox(a, b, box = { left: 0, top: 0, right: a.width - 1, bottom: a.height - 1 }) {
  let found = null;
  for (let y = box.top; y <= box.bottom; y++)
    for (let x = box.left; x <= box.right; x++) {
      if (distance(a.rgb(x, y), b.rgb(x, y)) === 0) continue;
      found ??= { left: x, top: y, right: x, bottom: y };
      found.left = Math.min(found.left, x);
      found.right = Math.max(found.right, x);
      found.top = Math.min(found.top, y);
      found.bottom = Math.max(found.bottom, y);
    }
  return found;
}

export function sameIn(a, b, box) {
  return changedBox(a, b, box) === null;
}

// Whether `box` shows the same text in both pictures. The browser smooths a glyph's
// edges by where it falls within a pixel, and a player's field may lie at another
// fraction of a pixel than the probe's: a few edge pixels (`strays`) may then differ
// faintly (by `faint` at most). Another text differs in hundreds of pixels, by far more.
export function sameTextIn(a, b, box, { strays = 12, faint = 48 } = {}) {
  let differing = 0;
  for (let y = box.top; y <= box.bottom; y++)
    for (let x = box.left; x <= box.right; x++) {
      const d = distance(a.rgb(x, y), b.rgb(x, y));
      if (d > faint) return false;
      if (d > 0) differing++;
    }
  return differing <= strays;
}

export function inside(inner, outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top && inner.bottom <= outer.bottom;
}

// How many pixels of `box` are far from `hex`: something is drawn there.
export function countUnlike(picture, box, hex, tolerance = 48) {
  const plain = rgbOf(hex);
  let count = 0;
  for (let y = box.top; y <= box.bottom; y++)
    for (let x = box.left; x <= box.right; x++)
      if (distance(picture.rgb(x, y), plain) > tolerance) count++;
  return count;
}

// How many pixels of `box` have about the colour `hex`.
export function countLike(picture, box, hex, tolerance = 48) {
  const area = (box.right - box.left + 1) * (box.bottom - box.top + 1);
  return area - countUnlike(picture, box, hex, tolerance);
}
