// Ambrel Web's figures beside their limits: the app's size compressed, the time until the page
// is interactive from a local server, and Read Flash on the wire beside its floor; with
// --picture FILE also the README's picture of the four pages filled.
//   AMBREL_SIM=... node tools/measure.mjs [--site DIR] [--runs N] [--picture FILE]
import { readdirSync, readFileSync, mkdtempSync, writeFileSync } from 'node:fs';
import { gzipSync, brotliCompressSync } from 'node:zlib';
import { join, resolve } from 'node:path';
import { tmpdir } from 'node:os';
import { dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { startSim, startBridge } from '../tests/support/bridge.mjs';
import { launchBrowser, openApp, nextBox } from '../tests/support/browser.mjs';

const here = dirname(dirname(fileURLToPath(import.meta.url)));
const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
};
const site = resolve(option('--site', join(here, '..', 'build-web', 'site')));
const runs = Number(option('--runs', '5'));
const picture = option('--picture', '');
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Size: every file the app loads, compressed as a web server sends it.
let raw = 0;
let gzip = 0;
let brotli = 0;
for (const name of readdirSync(site)) {
  const bytes = readFileSync(join(site, name));
  raw += bytes.length;
  gzip += gzipSync(bytes, { level: 9 }).length;
  brotli += brotliCompressSync(bytes).length;
}
const kib = (n) => `${(n / 1024).toFixed(1)} KiB`;
console.log(`size: ${kib(raw)} as files, ${kib(gzip)} gzip, ${kib(brotli)} brotli (limit 1024 KiB compressed)`);

const scratch = mkdtempSync(join(tmpdir(), 'ambrel-web-measure-'));
const parameters = join(scratch, 'controller.el');
// A controller with a value in most fields, so that the picture shows filled pages.
const speeds = [0, 20, 40, 60, 80, 100];
const lines = ['[Basic]', 'LBP=41', 'LC=20', 'WD=12', 'SMM=1', 'SMS=6'];
for (let i = 0; i < 10; i += 1) lines.push(`ALC${i}=${100 - i * 6}`, `ALBP${i}=${55 + i * 5}`);
lines.push('[Pedal Assist]', 'PT=2', 'DA=3', 'SL=10', 'SC=30', 'SSM=3', 'SDN=4', 'WM=20', 'TS=25', 'CD=4', 'SD=10', 'KC=60');
lines.push('[Throttle Handle]', 'SV=11', 'EV=42', 'MODE=1', 'DA=2', 'SL=5', 'SC=20');
lines.push('[Torque]', 'BV=750', 'EV0=300', 'EV1=4500', 'SBT=30');
for (let i = 0; i < 8; i += 1) lines.push(`DV${i}=${120 + i * 40}`);
const grid = { SS: 4, FS: 30, RS: 3, MIS: 20, MAS: 90, KS: 50, CS: 4, SDS: 6 };
for (const [prefix, base] of Object.entries(grid)) speeds.forEach((speed, i) => lines.push(`${prefix}${speed}=${base + i}`));
writeFileSync(parameters, `${lines.join('\r\n')}\r\n`);
const sim = await startSim(process.env.AMBREL_SIM, ['--parameters', parameters]);
const bridge = await startBridge({ site, devicePath: sim.path });
const browser = await launchBrowser();
try {
  // Interactive: from the start of navigation until the pages and their controls are wired.
  const ready = [];
  for (let i = 0; i < runs; i += 1) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.evaluateOnNewDocument((await import('../tests/support/browser.mjs')).standIn);
    await page.goto(bridge.url);
    await page.waitForFunction(() => window.ambrelReady === true);
    ready.push(await page.evaluate(() => performance.now()));
    await context.close();
  }
  console.log(`interactive: median ${median(ready).toFixed(0)} ms, worst ${Math.max(...ready).toFixed(0)} ms over ${runs} cold loads (limit 1000 ms)`);

  // Read Flash: five requests, each after its 50 ms pause, each answer ended by 100 ms of
  // silence; on a pseudo-terminal bytes take no line time, so the wire time is apart.
  const { page } = await openApp(browser, bridge.url);
  await page.click('button[data-command="Connect"]');
  await page.waitForFunction(() => !document.querySelector('button[data-command="ReadFlash"]').disabled, { timeout: 8000 });
  const times = [];
  for (let i = 0; i < runs; i += 1) {
    const sentBefore = bridge.state.sent.length;
    await page.evaluate(() => performance.clearMarks());
    await page.click('button[data-command="ReadFlash"]');
    const box = await nextBox(page);
    if (box !== 'Read Flash successfully.') throw new Error(box);
    // From the press to the closing box, as the page's own clock saw them.
    times.push(await page.evaluate(() => performance.getEntriesByName('box')[0].startTime
      - performance.getEntriesByName('command ReadFlash')[0].startTime));
    if (bridge.state.sent.length - sentBefore !== 5) throw new Error('not five requests');
  }
  // The floor as the desktop's benchmarks count it: the 50 ms pause and the 100 ms of silence of
  // each of the five requests, and the virtual controller's own 5 ms before each answer, which no
  // tool can shorten.
  const rules = 5 * (50 + 100);
  const floor = rules + 5 * 5;
  const bytesOnWire = 5 * 2 + (24 + 3) + (11 + 3) + (6 + 3) + (71 + 3) + (9 + 3);
  const wireMs = (bytesOnWire * 10 * 1000) / 9600;
  const best = Math.min(...times);
  console.log(`Read Flash: best ${best.toFixed(1)} ms, median ${median(times).toFixed(1)} ms over ${runs} | floor ${floor} ms (pauses and silences ${rules} ms, the controller's answers ${floor - rules} ms) | ratio ${(best / floor).toFixed(3)} best, ${(median(times) / floor).toFixed(3)} median (limit 1.05) | bytes at 9600 bit/s add ${wireMs.toFixed(0)} ms on a real line`);

  if (picture) {
    // The four pages filled, side by side: one shot of each tab, laid out on one sheet.
    const shots = [];
    for (const tab of [0, 1, 2, 3]) {
      await page.click(`#tab-${tab}`);
      shots.push((await page.screenshot({ encoding: 'base64' })));
    }
    const sheet = await browser.newPage();
    await sheet.setViewport({ width: 1366 * 2, height: 768 * 2, deviceScaleFactor: 0.6 });
    await sheet.setContent(`<body style="margin:0;display:grid;grid-template-columns:1366px 1366px">${shots.map((s) => `<img src="data:image/png;base64,${s}">`).join('')}</body>`);
    await sheet.screenshot({ path: picture });
    console.log(`picture: ${picture}`);
  }
} finally {
  await browser.close();
  await bridge.stop();
  await sim.stop();
}
