// The message boxes: modal dialogs shown one after another. Like the desktop's boxes they do not
// stop the link: received bytes and timer ticks are handled while one is open.

import { el } from './dom';

export type BoxKind = 'prompt' | 'plain' | 'error';

const kCaptions: Record<BoxKind, string> = { prompt: 'prompt message', plain: 'Ambrel', error: 'Ambrel' };

export class Boxes {
  private readonly dialog: HTMLDialogElement;
  private readonly caption: HTMLElement;
  private readonly text: HTMLElement;
  private readonly queue: { kind: BoxKind; text: string }[] = [];
  private returnFocus: HTMLElement | null = null;
  readonly shown: string[] = [];
  private seq = 0;

  constructor(parent: HTMLElement) {
    this.caption = el('h2', { id: 'box-caption' });
    this.text = el('p', { id: 'box-text' });
    const ok = el('button', { type: 'button', class: 'box-ok' }, 'OK');
    this.dialog = el('dialog', { class: 'box', 'aria-labelledby': 'box-caption', 'aria-describedby': 'box-text' },
      this.caption, this.text, el('div', { class: 'box-buttons' }, ok));
    ok.addEventListener('click', () => this.dialog.close());
    this.dialog.addEventListener('close', () => this.next());
    parent.append(this.dialog);
  }

  // Where the focus goes when the boxes are closed (a refused field).
  focusAfter(element: HTMLElement): void {
    this.returnFocus = element;
    if (!this.dialog.open) element.focus();
  }

  show(kind: BoxKind, text: string): void {
    this.shown.push(text);
    this.queue.push({ kind, text });
    if (!this.dialog.open) this.next();
  }

  get open(): boolean { return this.dialog.open; }

  private next(): void {
    const box = this.queue.shift();
    if (!box) {
      const target = this.returnFocus;
      this.returnFocus = null;
      target?.focus();
      return;
    }
    if (!this.returnFocus && document.activeElement instanceof HTMLElement && document.activeElement !== document.body)
      this.returnFocus = document.activeElement;
    this.seq += 1;
    this.dialog.dataset.seq = String(this.seq);
    this.dialog.dataset.kind = box.kind;
    this.caption.textContent = kCaptions[box.kind];
    this.text.textContent = box.text;
    this.dialog.showModal();
  }
}
