// The native tool `vantorelle` of the build whose movies are played.
import { execFile } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

const run = promisify(execFile);

export const tool = process.env.VANTORELLE_TOOL ??
  fileURLToPath(new URL('../../build/native/bin/vantorelle', import.meta.url));

// Runs the tool with `args` (and `env` for its environment); resolves with what it printed.
export async function runTool(args, env = process.env) {
  return (await run(tool, args, { env })).stdout;
}
