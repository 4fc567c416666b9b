// The browser button opens the address in "url" in a new window when it is clicked, and
// does nothing without one.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { addinEscape, names } from './fixtures.mjs';
import { click, waitForSteadyPicture } from './harness.mjs';
import { shows } from './pixels.mjs';
import { useSession } from './session.mjs';

const session = useSession();
const stage = { width: 64, height: 64 };
const drawn = (p) => shows(p, 32, 32, 0x2f7fd8, { reach: 3 });

async function clickButton(address) {
  const movie = await session.play(address, stage);
  await waitForSteadyPicture(movie, drawn, { what: 'the button' });
  const opened = movie.tab.context().waitForEvent('page', { timeout: 5000 }).catch(() => null);
  await click(movie, 32, 32);
  return opened;
}

test('Browser button: a click opens the forwarding page, its name with "&" and a space intact', async () => {
  const page = await clickButton(`Browser.swf?url=${addinEscape(names.page)}`);
  assert.ok(page, 'no window opened');
  await page.waitForLoadState();
  const url = new URL(page.url());
  assert.equal(url.origin, session.server.origin);
  assert.equal(decodeURIComponent(url.pathname), `/${names.page}`);
  assert.equal(await page.title(), 'forward');
  await page.close();
});

test('Browser button: without "url" a click opens nothing', async () => {
  const page = await clickButton('Browser.swf');
  assert.equal(page, null, `a window opened at ${page?.url()}`);
});
