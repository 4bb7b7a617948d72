// Builds the app into one folder of static files: the page, its script and style, the core
// (WebAssembly), the manifest and the service worker.
//   node tools/build.mjs [--core DIR] [--out DIR]   (defaults: ../build-web, ../build-web/site)
import { build } from 'esbuild';
import { cpSync, mkdirSync, readdirSync, rmSync, copyFileSync, readFileSync } from 'node:fs';
import { createHash } from 'node:crypto';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(dirname(fileURLToPath(import.meta.url)));
const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? resolve(process.argv[at + 1]) : fallback;
};
const coreDir = option('--core', join(here, '..', 'build-web'));
const out = option('--out', join(coreDir, 'site'));

rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });
cpSync(join(here, 'public'), out, { recursive: true });
copyFileSync(join(coreDir, 'ambrel_core.wasm'), join(out, 'ambrel_core.wasm'));

await build({
  entryPoints: [join(here, 'src', 'main.ts')],
  bundle: true,
  format: 'esm',
  target: 'es2020',
  minify: true,
  outfile: join(out, 'app.js'),
  alias: { 'ambrel-core': join(coreDir, 'ambrel_core.mjs') },
  logLevel: 'warning',
});
await build({
  entryPoints: [join(here, 'src', 'app.css')],
  bundle: true,
  minify: true,
  outfile: join(out, 'app.css'),
  logLevel: 'warning',
});

const files = ['./', ...readdirSync(out).filter((name) => name !== 'sw.js')];
const version = createHash('sha256');
for (const name of files.slice(1)) version.update(readFileSync(join(out, name)));
await build({
  entryPoints: [join(here, 'src', 'sw.ts')],
  bundle: true,
  minify: true,
  format: 'iife',
  outfile: join(out, 'sw.js'),
  define: { APP_FILES: JSON.stringify(files), APP_VERSION: JSON.stringify(version.digest('hex').slice(0, 12)) },
  logLevel: 'warning',
});
console.log(out);
