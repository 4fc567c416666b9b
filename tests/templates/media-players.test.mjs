// The FLV and MP3 players: the time display shows zeros until the file has loaded, then
// its length, and nothing starts until the viewer presses Play.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { addinEscape, chineseLost, names, utf8Escape } from './fixtures.mjs';
import { click, waitForPicture, waitForSteadyPicture } from './harness.mjs';
import { changedBox, countUnlike, inside, sameIn, shows } from './pixels.mjs';
import { catalogue } from './catalogue.mjs';
import { useSession } from './session.mjs';

const session = useSession();
const white = 0xffffff, panel = 0x2b2b2b;

// `time`: where "mm:ss / mm:ss" stands; `changes`: the part that may change on loading
// (the video area changes too once it has its first picture); `play`, `pause`, `stop`:
// buttons (one button plays and pauses in the controller under the video).
const styled = ({ file, look, width, height }) => ({
  file, media: names.song, width, height,
  time: { left: 120, top: 0, right: 239, bottom: 19 }, changes: { left: 0, top: 0, right: 239, bottom: 59 },
  play: [14, 49], pause: [34, 49], stop: [54, 49], look,
});
// Styles 2 to 5, each the catalogue's look of its movie.
const styledPlayers = catalogue.filter((movie) => movie.program === 'StyledMp3Player').map(styled);

// The time display as a styled player writes it: 10 px type, its right edge 4 px from
// the stage's, in the middle of the top third.
const writtenTime = (player, text) =>
  session.written({ text, right: 236, y: 11, size: 10, mp3: player.look }, { width: 240, height: 60 });
// The song's title, in bold beside it, from the left edge, in a field as high as the
// time display's and sized before the title is written into it; it has room up to
// the edge of `title` at least.
const title = { left: 0, top: 0, right: 119, bottom: 19 };
const writtenTitle = (player, text) =>
  session.written({ text, left: 4, y: 11, size: 10, bold: 1, mp3: player.look, heightOf: '00:00 / 00:00',
                    width: title.right + 1 - 4 }, { width: 240, height: 60 });
const players = [
  { file: 'FLVPlayer.swf', media: names.video, width: 550, height: 400,
    time: { left: 330, top: 368, right: 470, bottom: 399 }, changes: { left: 0, top: 368, right: 549, bottom: 399 },
    play: [16, 384], pause: [16, 384], stop: [43, 384] },
  { file: 'MP3Player01.swf', media: names.song, width: 300, height: 85,
    time: { left: 120, top: 53, right: 250, bottom: 84 }, changes: { left: 0, top: 0, right: 299, bottom: 84 },
    play: [16, 69], pause: [16, 69], stop: [43, 69] },
  ...styledPlayers,
];

// The same player without a file to play: it shows zeros for good.
const missing = (player) => `${player.file}?file=missing.${player.media.split('.').pop()}`;

const drawn = ({ width, height }) => (p) => !shows(p, width / 2, height / 2, 0x888888, { tolerance: 0 });

for (const player of players) {
  test(`${player.file}: zeros until the file has loaded, then its length, and it waits for Play`, async () => {
    const stage = { width: player.width, height: player.height };
    const zeros = await waitForSteadyPicture(await session.play(missing(player), stage), drawn(stage),
                                             { what: 'the player' });

    const release = session.hold(`/${player.media}`);
    let movie, before;
    try {
      movie = await session.play(`${player.file}?file=${addinEscape(player.media)}`, stage);
      before = await waitForSteadyPicture(movie, drawn(stage), { what: 'the player' });
    } finally {
      release();
    }
    assert.ok(sameIn(zeros, before, player.time), 'before loading, the display differs from a player without a file');
    const after = await waitForSteadyPicture(movie, (p) => !sameIn(before, p, player.time),
                                             { what: 'the length to show', timeout: 15000 });
    const changed = changedBox(before, after, player.changes);
    assert.ok(inside(changed, player.time), `loading changed ${JSON.stringify(changed)} beyond the time display`);
    assert.ok(session.requested(`/${player.media}`), `the player did not ask for "${player.media}"`);

    // Nothing moves by itself: the position stays at zero and the picture stands still.
    await movie.tab.waitForTimeout(1500);
    const later = await waitForSteadyPicture(movie, () => true);
    assert.ok(after.same(later), 'the player started on its own');
    // Last, as the probe takes the player's place.
    if (player.look) {
      assert.ok(sameIn(before, await writtenTime(player, '00:00 / 00:00'), player.time), 'before loading: not "00:00 / 00:00"');
      assert.ok(sameIn(after, await writtenTime(player, '00:00 / 00:05'), player.time), 'after loading: not "00:00 / 00:05"');
      assert.ok(sameIn(after, await writtenTitle(player, player.media), title), `the title is not "${player.media}"`);
    }
  });
}

for (const player of players) {
  test(`${player.file}: Play moves the position on, Pause holds it, Stop brings it back to zero`, async () => {
    const stage = { width: player.width, height: player.height };
    const zeros = await waitForSteadyPicture(await session.play(missing(player), stage), drawn(stage));
    const movie = await session.play(`${player.file}?file=${addinEscape(player.media)}`, stage);
    const loaded = await waitForSteadyPicture(movie, (p) => !sameIn(zeros, p, player.time), { what: 'the length' });
    await click(movie, ...player.play);
    await waitForPicture(movie, (p) => !sameIn(loaded, p, player.time), { what: 'the position to move', timeout: 8000 });
    await click(movie, ...player.pause);
    const paused = await waitForSteadyPicture(movie, () => true);
    await movie.tab.waitForTimeout(1200);
    const later = await waitForSteadyPicture(movie, () => true);
    assert.ok(sameIn(paused, later, player.time), 'the position moved while paused');
    assert.ok(!sameIn(loaded, later, player.time), 'Pause went back to zero');
    await click(movie, ...player.stop);
    await waitForPicture(movie, (p) => sameIn(loaded, p, player.time), { what: 'the position back at zero', timeout: 8000 });
  });
}

test('MP3 players show the length of the song they loaded', async () => {
  const stage = { width: 240, height: 60 };
  const player = styledPlayers[0];
  const zeros = await waitForSteadyPicture(await session.play(missing(player), stage), drawn(stage));
  const lengths = [];
  for (const song of [names.song, names.longSong]) {
    const movie = await session.play(`${player.file}?file=${addinEscape(song)}`, stage);
    lengths.push(await waitForSteadyPicture(movie, (p) => !sameIn(zeros, p, player.time), { what: 'the length' }));
  }
  assert.ok(sameIn(lengths[0], await writtenTime(player, '00:00 / 00:05'), player.time), 'a song of 5 s: not "00:00 / 00:05"');
  assert.ok(sameIn(lengths[1], await writtenTime(player, '00:00 / 01:05'), player.time), 'a song of 65 s: not "00:00 / 01:05"');
});

test('FLV player: the first picture of the video, in its own size, centred above the controller', async () => {
  const stage = { width: 550, height: 400 };
  const movie = await session.play(`FLVPlayer.swf?file=${addinEscape(names.video)}`, stage);
  // 320 × 240 in the 550 × 368 above the controller: from (115, 64) to (435, 304).
  const video = { left: 117, top: 66, right: 432, bottom: 301 };
  const shown = await waitForSteadyPicture(movie, (p) => countUnlike(p, video, white) > 10000,
                                           { what: 'the video', timeout: 15000 });
  for (const [x, y] of [[111, 184], [439, 184], [275, 60], [275, 308]])
    assert.ok(shows(shown, x, y, white, { tolerance: 8 }), `the video reaches (${x}, ${y})`);
  for (const [x, y] of [[2, 370], [2, 398], [547, 384]])
    assert.ok(shows(shown, x, y, panel, { tolerance: 8 }), `no controller at (${x}, ${y})`);
});

// A song whose name is Chinese, its name in the address as the add-in gives it (raw) or
// escaped as UTF-8: the player finds the file, and shows its name as its title.
const chineseAddresses = [
  { how: 'raw', file: addinEscape(names.chineseSong), verbatim: true },
  { how: 'escaped as UTF-8', file: utf8Escape(addinEscape(names.chineseSong)), verbatim: false },
];

for (const player of styledPlayers) {
  for (const address of chineseAddresses) {
    test(`${player.file}: a Chinese file name, ${address.how} in the address, loads and is the title`, async () => {
      const stage = { width: player.width, height: player.height };
      const zeros = await waitForSteadyPicture(await session.play(missing(player), stage), drawn(stage));
      const movie = await session.play(`${player.file}?file=${address.file}`, { ...stage, verbatim: address.verbatim });
      const loaded = await waitForSteadyPicture(movie, (p) => !sameIn(zeros, p, player.time), { what: 'the length' });
      assert.ok(session.requested(`/${names.chineseSong}`), `the player did not ask for "${names.chineseSong}"`);
      // Last, as the probe takes the player's place.
      assert.ok(sameIn(loaded, await writtenTime(player, '00:00 / 00:05'), player.time), 'not "00:00 / 00:05"');
      assert.ok(sameIn(loaded, await writtenTitle(player, names.chineseSong), title),
                `the title is not "${names.chineseSong}"`);
      assert.ok(!sameIn(loaded, await writtenTitle(player, chineseLost(names.chineseSong)), title),
                'the Chinese characters of the title left no mark');
    });
  }
}
