// Waits on the page's clock (performance.now()) that end at their deadline: never before it, and
// not a timer's granularity after it. A timer covers the wait up to its last milliseconds; the
// rest goes by in turns of the event loop, so that the line's bytes and the page's other work go
// on meanwhile.

const kTimerMarginMs = 4;

const turns = new MessageChannel();
let waiting: (() => void)[] = [];
turns.port1.onmessage = () => {
  const due = waiting;
  waiting = [];
  for (const resume of due) resume();
};

function nextTurn(resume: () => void): void {
  waiting.push(resume);
  if (waiting.length === 1) turns.port2.postMessage(0);
}

// Resolves at `deadline`, or as soon as `wanted` says the wait is no longer wanted.
export function waitUntil(deadline: number, wanted: () => boolean = () => true): Promise<void> {
  return new Promise((resolve) => {
    const check = () => {
      const left = deadline - performance.now();
      if (left <= 0 || !wanted()) resolve();
      else if (left > kTimerMarginMs) setTimeout(check, left - kTimerMarginMs);
      else nextTurn(check);
    };
    check();
  });
}

// A one-shot timer with a deadline; starting it again or stopping it cancels the one before.
export class DeadlineTimer {
  private generation = 0;

  constructor(private readonly fire: () => void) {}

  start(deadline: number): void {
    this.generation += 1;
    const mine = this.generation;
    const live = () => mine === this.generation;
    waitUntil(deadline, live).then(() => {
      if (live()) this.fire();
    });
  }

  stop(): void {
    this.generation += 1;
  }
}
