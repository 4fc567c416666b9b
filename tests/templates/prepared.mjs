// Files as the insert dialog writes them, made by the native tool's `prepare` (which
// presses OK on a page without a window), and the movie address the add-in then gives
// the player.
import { execFileSync } from 'node:child_process';
import { mkdir, readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { runTool } from './tool.mjs';

// `text` in the bytes that a machine of code set `codeset` types it in.
function typedIn(text, codeset) {
  return execFileSync('iconv', ['-f', 'UTF-8', '-t', codeset], { input: Buffer.from(text, 'utf8') });
}

// Types `text` into the scrolling text page on a machine of the POSIX locale `locale`
// ("zh_CN.GBK": GBK is its code set) and presses OK, into the folder `name` of the
// presentation folder `folder`, with black type of `font` and `size`. Returns the movie
// address (relative to `folder`) and the bytes of the text file written.
export async function prepareScrollingText(folder, name, { text, locale, font, size }) {
  const into = join(folder, name);
  await mkdir(into);
  const typed = join(folder, `${name}.typed`);
  await writeFile(typed, typedIn(text, locale.split('.')[1]));
  // The tool reads the machine's code set from the locale's name when the locale is not
  // installed, so no locale needs generating; the language file it picks is kept
  // in a settings folder of the test's own.
  const env = { ...process.env, LC_ALL: locale, LANG: locale, XDG_CONFIG_HOME: join(folder, `${name}.settings`) };
  const request = JSON.parse(await runTool(['prepare', '--folder', into, '--kind', 'ScrollingText', '--text-file', typed,
                                            '--font', font, '--size', String(size), '--color', '000000',
                                            '--json', '--insert-plan'], env));
  return {
    address: `${name}/${request.insertion.properties.Movie}`,
    file: await readFile(join(into, request.MediaPath)),
  };
}
