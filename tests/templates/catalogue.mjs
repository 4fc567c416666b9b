// The movies the build makes: file, stage size and background colour. The add-in sizes
// its controls by these stages, so they are the movies' contract.

export const clocks = Array.from({ length: 24 }, (_, i) => {
  const n = i + 1;
  const [width, height] = n === 1 ? [195, 195] : n === 2 ? [160, 160] : n === 3 ? [200, 240]
    : n >= 6 && n <= 11 ? [210, 210] : [200, 200];
  return { file: `Clock${String(n).padStart(2, '0')}.swf`, look: n, width, height, background: '#FFFFFF' };
});

export const catalogue = [
  { file: 'SWFPlayer.swf', width: 550, height: 400, background: '#000000' },
  { file: 'FLVPlayer.swf', width: 550, height: 400, background: '#FFFFFF' },
  { file: 'MP3Player01.swf', width: 300, height: 85, background: '#FFFFFF' },
  ...[2, 3, 4, 5].map((n) => ({ file: `MP3Player0${n}.swf`, width: 240, height: 60, background: '#FFFFFF' })),
  { file: 'Scrolling.swf', width: 700, height: 400, background: '#FFFFFF' },
  { file: 'Album.swf', width: 800, height: 600, background: '#FFFFFF' },
  ...clocks,
  { file: 'Browser.swf', width: 64, height: 64, background: '#FFFFFF' },
];
