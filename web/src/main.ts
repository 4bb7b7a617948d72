// Ambrel Web: the page around the C++ core. Every call into the core returns its effects; they
// run one after another on one queue, a pause awaited before the next, as the desktop's one
// user-interface thread runs them.

import { startCore, commandValue, type CommandName, type Core, type FieldRow } from './core';
import { el, sleep } from './dom';
import { Boxes, type BoxKind } from './boxes';
import { Line, serialApi } from './serial';
import { buildPage, kPageTitles, kReadCommands, kTorqueReadings, kWriteCommands, setItems, showValue, valueOf, type FieldWidget } from './pages';
import { keepTyped, forgetTyped, keptLines } from './storage';
import { download, fileBytes } from './files';

type Effect = { t: string; [member: string]: unknown };

const kSpeeds = ['1200', '9600', '19200', '38400', '115200'];
const kInfoCaptions = ['Manufacturer:', 'Model:', 'Harware Ver:', 'Firmware Ver:', 'Nominal Voltage:', 'Max.Current:'];
const kWebAddress = 'www.example.com';
const kNoteMs = 8000;

class App {
  private tail: Promise<void> = Promise.resolve();
  private readonly widgets: FieldWidget[] = [];
  private readonly buttons = new Map<CommandName, HTMLButtonElement>();
  private readonly tabs: HTMLButtonElement[] = [];
  private readonly panels: HTMLElement[] = [];
  private readonly readings: HTMLInputElement[] = [];
  private readonly infoLabels: HTMLElement[] = [];
  private speedList!: HTMLSelectElement;
  private portField!: HTMLInputElement;
  private statusLine!: HTMLElement;
  private noteLine!: HTMLElement;
  private helpPanel!: HTMLElement;
  private boxes!: Boxes;
  private scanTimer: ReturnType<typeof setTimeout> | undefined;
  private silenceTimer: ReturnType<typeof setTimeout> | undefined;
  private monitorTimer: ReturnType<typeof setInterval> | undefined;
  private noteTimer: ReturnType<typeof setTimeout> | undefined;
  private readonly line: Line;
  private currentPage = 3;
  // When the latest bytes came off the line: the silence that ends their chunk counts from here.
  private lastArrival = 0;

  constructor(private readonly core: Core) {
    this.line = new Line({
      bytes: (data) => {
        this.lastArrival = performance.now();
        this.run(() => this.core.session.receive(Array.from(data)));
      },
      lost: () => this.run(() => this.core.session.portLost()),
    });
  }

  // One call into the core and its effects, after everything queued before it.
  run(call: () => string): Promise<void> {
    this.tail = this.tail.then(async () => {
      const effects = JSON.parse(call()) as Effect[];
      for (const effect of effects) await this.apply(effect);
    }).catch((error) => console.error(error));
    return this.tail;
  }

  build(root: HTMLElement): void {
    this.boxes = new Boxes(document.body);
    const menu = el('nav', { class: 'menu', 'aria-label': 'Menu' });
    const save = el('button', { type: 'button', 'accesskey': 's' }, 'Save');
    const load = el('button', { type: 'button', 'accesskey': 'l' }, 'Load');
    const findButton = el('button', { type: 'button', 'aria-keyshortcuts': 'Control+F' }, 'Find Field…');
    const help = el('button', { type: 'button' }, 'Help');
    const loadInput = el('input', { type: 'file', accept: '.el', class: 'hidden', 'aria-label': 'Load' });
    menu.append(el('span', { class: 'menu-group', role: 'group', 'aria-label': 'File' }, save, load),
      el('span', { class: 'menu-group', role: 'group', 'aria-label': 'Edit' }, findButton), help, loadInput);
    save.addEventListener('click', () => this.openSave());
    load.addEventListener('click', () => loadInput.click());
    loadInput.addEventListener('change', async () => {
      const file = loadInput.files?.[0];
      loadInput.value = '';
      if (!file) return;
      const bytes = await fileBytes(file);
      this.run(() => this.core.session.load(file.name, bytes));
    });
    help.addEventListener('click', () => this.openAbout());

    // The notebook.
    const tabList = el('div', { role: 'tablist', class: 'tabs', 'aria-label': 'Pages' });
    const notebook = el('section', { class: 'notebook' }, tabList);
    kPageTitles.forEach((title, page) => {
      const tab = el('button', { type: 'button', role: 'tab', id: `tab-${page}`, 'aria-controls': `page-${page}` }, title);
      tab.addEventListener('click', () => this.chooseTab(page));
      tab.addEventListener('keydown', (event) => {
        if (event.key === 'ArrowRight' || event.key === 'ArrowLeft') {
          const next = (page + (event.key === 'ArrowRight' ? 1 : 3)) % 4;
          this.chooseTab(next);
          this.tabs[next].focus();
          event.preventDefault();
        }
      });
      tabList.append(tab);
      this.tabs.push(tab);
      const rows = this.core.fields.filter((f: FieldRow) => f.page === page);
      const parts = buildPage(page, rows, this.widgets);
      const panel = el('div', { role: 'tabpanel', id: `page-${page}`, 'aria-labelledby': `tab-${page}`, class: 'tabpanel' }, parts.panel);
      if (page === 3) panel.append(this.buildTorqueMonitor(parts.buttons));
      else panel.append(parts.buttons);
      parts.buttons.append(this.button(kReadCommands[page], 'Read'), this.button(kWriteCommands[page], 'Write'));
      notebook.append(panel);
      this.panels.push(panel);
    });

    for (const widget of this.widgets) this.wireField(widget);

    // The right panel.
    this.portField = el('input', { id: 'port', type: 'text', readonly: 'true', value: '' });
    this.speedList = el('select', { id: 'speed' });
    this.speedList.append(...kSpeeds.map((speed) => el('option', {}, speed)));
    const network = el('fieldset', { class: 'group' }, el('legend', {}, 'Network'),
      el('div', { class: 'form-row' }, el('label', { for: 'port' }, 'Port:'), this.portField),
      el('div', { class: 'form-row' }, el('label', { for: 'speed' }, 'Bandrate:'), this.speedList),
      el('div', { class: 'buttons' }, this.button('Connect', 'Connect'), this.button('Close', 'Close')));
    const info = el('fieldset', { class: 'group' }, el('legend', {}, 'Controller Info'));
    for (const caption of kInfoCaptions) {
      const label = el('div', { class: 'info' }, caption);
      this.infoLabels.push(label);
      info.append(label);
    }
    const webLink = el('a', { href: `http://${kWebAddress}`, target: '_blank', rel: 'noopener' }, kWebAddress);
    const right = el('aside', { class: 'right', 'aria-label': 'Link' },
      el('div', {}, 'Kelvor Motor'), el('div', {}, 'Vezozerezi Diziz V2.0'), el('div', {}, webLink),
      network, info,
      el('div', { class: 'buttons' }, this.button('ReadFlash', 'Read Flash'), this.button('WriteFlash', 'Write Flash')));

    // Field help and Find.
    this.helpPanel = el('section', { class: 'help', 'aria-label': 'Field Help', 'aria-live': 'polite' });
    const find = this.buildFind(findButton);

    this.statusLine = el('span', { role: 'status', class: 'status-text' });
    this.noteLine = el('span', { class: 'note', 'aria-live': 'polite' });
    const status = el('footer', { class: 'status' }, this.statusLine, this.noteLine);
    root.append(menu, el('main', { class: 'window' }, notebook, right), find, this.helpPanel, status);

    this.buttons.get('Connect')!.addEventListener('click', () => this.connect());
    this.speedList.addEventListener('change', () => this.run(() => this.core.session.speedChosen(this.speedList.selectedIndex)));
    document.addEventListener('keydown', (event) => {
      if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'f') {
        event.preventDefault();
        findButton.click();
      }
    });
    this.showTab(3);
    setInterval(() => this.updateStatus(), 200);
  }

  start(): void {
    this.run(() => this.core.session.start());
    const kept = keptLines();
    if (kept) this.run(() => this.core.session.restore(kept));
    this.updateStatus();
  }

  private button(command: CommandName, caption: string): HTMLButtonElement {
    const button = el('button', { type: 'button', 'data-command': command }, caption);
    if (command !== 'Connect') {
      button.addEventListener('click', () => {
        performance.mark(`command ${command}`);
        this.run(() => this.core.session.command(commandValue(command)));
      });
    }
    this.buttons.set(command, button);
    return button;
  }

  private buildTorqueMonitor(pageButtons: HTMLElement): HTMLElement {
    const group = el('fieldset', { class: 'group about-tq' }, el('legend', {}, 'About Tq'));
    kTorqueReadings.forEach((label, i) => {
      const input = el('input', { id: `reading-${i}`, type: 'text', readonly: 'true', value: '0' });
      this.readings.push(input);
      group.append(el('div', { class: 'form-row' }, el('label', { for: input.id }, label), input));
    });
    const get = this.button('GetTorque', 'Get');
    const continuous = this.button('ContinuousGet', 'Continuous Get');
    continuous.classList.add('steady');
    group.append(el('div', { class: 'buttons' }, get, continuous));
    return el('div', { class: 'torque-foot' }, group, pageButtons);
  }

  private buildFind(findButton: HTMLButtonElement): HTMLElement {
    const input = el('input', { id: 'find', type: 'search', 'aria-controls': 'find-results' });
    const results = el('ul', { id: 'find-results', role: 'listbox', 'aria-label': 'Fields found' });
    const bar = el('search', { class: 'find hidden' }, el('label', { for: 'find' }, 'Find Field:'), input, results);
    const show = (indices: number[]) => {
      results.replaceChildren(...indices.slice(0, 12).map((index, n) => {
        const row = this.widgets[index].row;
        const item = el('li', { role: 'option', tabindex: n === 0 ? '0' : '-1', 'data-index': String(index) }, `${row.name} (${kPageTitles[row.page]})`);
        item.addEventListener('click', () => this.goToField(index));
        item.addEventListener('keydown', (event) => {
          if (event.key === 'Enter') this.goToField(index);
          if (event.key === 'ArrowDown') (item.nextElementSibling as HTMLElement | null)?.focus();
          if (event.key === 'ArrowUp') ((item.previousElementSibling as HTMLElement | null) ?? input).focus();
        });
        return item;
      }));
    };
    input.addEventListener('input', () => show(JSON.parse(this.core.session.find(input.value)) as number[]));
    input.addEventListener('keydown', (event) => {
      const first = results.firstElementChild as HTMLElement | null;
      if (event.key === 'Enter' && first) this.goToField(Number(first.dataset.index));
      if (event.key === 'ArrowDown') first?.focus();
      if (event.key === 'Escape') bar.classList.add('hidden');
    });
    findButton.addEventListener('click', () => {
      bar.classList.remove('hidden');
      input.focus();
      input.select();
    });
    return bar;
  }

  private goToField(index: number): void {
    document.querySelector('.find')?.classList.add('hidden');
    const widget = this.widgets[index];
    this.chooseTab(widget.row.page);
    widget.control.focus();
  }

  private wireField(widget: FieldWidget): void {
    const control = widget.control;
    if (widget.row.kind === 0) {
      // Digits and backspace only, as typed; pasted text stays for the entry checks to refuse.
      control.addEventListener('beforeinput', (event) => {
        const input = event as InputEvent;
        if (input.inputType === 'insertText' && input.data && !/^[0-9]+$/.test(input.data)) event.preventDefault();
      });
    }
    const changed = () => {
      const [text, position] = valueOf(widget);
      keepTyped(widget.row.i, text, position);
      this.run(() => this.core.session.setShown(widget.row.i, text, position));
    };
    control.addEventListener('input', changed);
    control.addEventListener('change', changed);
    control.addEventListener('focus', () => this.showHelp(widget.row.i));
  }

  private showHelp(index: number): void {
    const help = JSON.parse(this.core.session.fieldHelp(index)) as { heading: string; lines: string[] };
    this.helpPanel.replaceChildren(el('h2', {}, help.heading), ...help.lines.map((line) => el('p', {}, line)));
  }

  private chooseTab(page: number): void {
    if (page !== this.currentPage) this.run(() => this.core.session.tabChanged());
    this.showTab(page);
  }

  private showTab(page: number): void {
    this.currentPage = page;
    this.tabs.forEach((tab, i) => {
      tab.setAttribute('aria-selected', String(i === page));
      tab.tabIndex = i === page ? 0 : -1;
      this.panels[i].hidden = i !== page;
    });
  }

  private async connect(): Promise<void> {
    // A port that went away is chosen again: the browser hands out a new one when it is back.
    if ((!this.line.chosen || this.line.isGone) && !(await this.line.choose())) return;
    this.portField.value = this.line.name;
    await this.run(() => '[]');
    const error = await this.line.openAt(Number(kSpeeds[0]));
    if (error) this.run(() => this.core.session.connectFailed(error));
    else this.run(() => this.core.session.connect());
  }

  private openSave(): void {
    const name = el('input', { id: 'save-name', type: 'text', value: 'parameters.el' });
    const saveButton = el('button', { type: 'button' }, 'Save');
    const cancel = el('button', { type: 'button' }, 'Cancel');
    const dialog = el('dialog', { class: 'box', 'aria-label': 'Save' },
      el('h2', {}, 'Save'), el('div', { class: 'form-row' }, el('label', { for: 'save-name' }, 'Directory Name: '), name),
      el('div', { class: 'box-buttons' }, saveButton, cancel));
    document.body.append(dialog);
    const finish = () => { dialog.close(); dialog.remove(); };
    cancel.addEventListener('click', finish);
    dialog.addEventListener('cancel', () => dialog.remove());
    saveButton.addEventListener('click', () => {
      if (!name.value) return;
      const fileName = name.value;
      this.run(() => {
        const result = JSON.parse(this.core.session.save()) as { ok: boolean; content?: string; effects?: Effect[] };
        // As the desktop's Save window, it stays open under the error box.
        if (!result.ok) return JSON.stringify(result.effects ?? []);
        download(fileName, result.content ?? '');
        finish();
        return JSON.stringify([{ t: 'note', text: `Saved ${fileName}` }]);
      });
    });
    dialog.showModal();
    name.select();
  }

  private openAbout(): void {
    // As the desktop's About box: its caption, a blank label and the maker's name.
    const close = el('button', { type: 'button', class: 'box-close', 'aria-label': 'Close' }, '\u00d7');
    const dialog = el('dialog', { class: 'box about', 'aria-labelledby': 'about-caption' },
      el('div', { class: 'about-title' }, el('h2', { id: 'about-caption' }, 'About'), close),
      el('p', { class: 'about-label' }, ''), el('p', { class: 'about-label' }, 'Kelvor Motor'));
    document.body.append(dialog);
    close.addEventListener('click', () => dialog.close());
    dialog.addEventListener('close', () => dialog.remove());
    dialog.showModal();
  }

  private note(text: string): void {
    this.noteLine.textContent = text;
    clearTimeout(this.noteTimer);
    this.noteTimer = setTimeout(() => { this.noteLine.textContent = ''; }, kNoteMs);
  }

  private updateStatus(): void {
    const text = this.core.session.statusText(performance.now());
    if (this.statusLine.textContent !== text) this.statusLine.textContent = text;
  }

  private async apply(effect: Effect): Promise<void> {
    switch (effect.t) {
      case 'pause':
        await sleep(effect.ms as number);
        break;
      case 'send': {
        const sent = await this.line.write(effect.bytes as number[]);
        if (!sent) this.run(() => this.core.session.portLost());
        break;
      }
      case 'speed':
        await this.line.setSpeed(effect.baud as number);
        break;
      case 'closePort':
        await this.line.close();
        break;
      case 'reopen':
        break;
      case 'scanTimer':
        clearTimeout(this.scanTimer);
        if ((effect.ms as number) > 0) this.scanTimer = setTimeout(() => this.run(() => this.core.session.scanTick()), effect.ms as number);
        break;
      case 'silenceTimer':
        clearTimeout(this.silenceTimer);
        if ((effect.ms as number) > 0) {
          const left = Math.max(0, (effect.ms as number) - (performance.now() - this.lastArrival));
          this.silenceTimer = setTimeout(() => this.run(() => this.core.session.silenceElapsed()), left);
        }
        break;
      case 'monitorTimer':
        clearInterval(this.monitorTimer);
        this.monitorTimer = effect.on ? setInterval(() => this.run(() => this.core.session.monitorTick()), 500) : undefined;
        break;
      case 'box':
        performance.mark('box');
        this.boxes.show(effect.kind as BoxKind, effect.text as string);
        break;
      case 'field': {
        const widget = this.widgets[effect.i as number];
        setItems(widget, effect.items as string[]);
        showValue(widget, effect.text as string, effect.pos as number);
        widget.control.classList.toggle('marked', effect.mark as boolean);
        if (effect.mark) widget.control.setAttribute('aria-description', 'changed');
        else widget.control.removeAttribute('aria-description');
        break;
      }
      case 'pageMarks':
        (effect.marks as boolean[]).forEach((marked, page) => this.tabs[page].classList.toggle('marked', marked));
        break;
      case 'focus': {
        this.showTab(effect.page as number);
        const widget = this.widgets[effect.i as number];
        if (widget) this.boxes.focusAfter(widget.control);
        break;
      }
      case 'enable':
        for (const name of effect.commands as CommandName[]) {
          const button = this.buttons.get(name);
          if (button) button.disabled = !effect.on;
        }
        break;
      case 'info':
        (effect.labels as string[]).forEach((text, i) => { this.infoLabels[i].textContent = text; });
        break;
      case 'sample':
        (effect.values as string[]).forEach((text, i) => { this.readings[i].value = text; });
        break;
      case 'speedPosition':
        this.speedList.selectedIndex = effect.pos as number;
        break;
      case 'caption': {
        const button = this.buttons.get(effect.command as CommandName);
        if (button) button.textContent = effect.text as string;
        break;
      }
      case 'reported':
        forgetTyped(effect.fields as number[]);
        break;
      case 'note':
        this.note(effect.text as string);
        break;
      default:
        break;
    }
    this.updateStatus();
  }
}

function unsupported(root: HTMLElement): void {
  root.append(el('main', { class: 'unsupported' },
    el('h1', {}, 'Ambrel Web needs a browser that speaks to serial ports'),
    el('p', {}, 'This browser has no Web Serial. Open this page in Google Chrome or Microsoft Edge (version 89 or later), in Opera, or in another Chromium-based browser on Windows, macOS, Linux or ChromeOS; or in a Firefox version that offers Web Serial.'),
    el('p', {}, 'Safari and older Firefox versions cannot reach a serial adapter.')));
}

async function main(): Promise<void> {
  const root = document.getElementById('app')!;
  if (!serialApi()) {
    unsupported(root);
    return;
  }
  const core = await startCore();
  const app = new App(core);
  app.build(root);
  app.start();
  (window as unknown as { ambrelReady?: boolean }).ambrelReady = true;
  if ('serviceWorker' in navigator && location.protocol !== 'file:') navigator.serviceWorker.register('sw.js').catch(() => undefined);
}

main();
