// The page's side of the web front end, run before the program starts: the menu bar, the context
// menu, the status line and the modal dialogs as HTML, the board's canvas, and the queue that
// carries the page's events to the program. The program (frontend/web/WebBridge.cpp) calls the
// functions of KelvarPage; the page calls the program only from tasks of its own: after events
// were posted, and for the idle time the program asked for.
var KelvarPage = (function () {
  "use strict";
  // Event kinds, as WebBridge.h numbers them.
  const Ev = { Key: 1, Move: 2, LeftDown: 3, RightDown: 4, Wheel: 5, Command: 6, Highlight: 7, Activate: 8,
               DialogCommand: 9, DialogScroll: 10, DialogClose: 11, DialogPaint: 12, Answer: 13, Timer: 14,
               Tap: 15, Fit: 16, TakeOver: 17, Print: 18 };
  const Highlight = { Command: 0, Popup: 1, Closed: 2 };
  const Shift = 1, Control = 2, Alt = 4;
  const queue = [];
  let program = null; // {events, idle} once the program has attached
  let eventsDue = false, idleDue = false;
  // A message of a channel is a task of its own, which browsers run at once, unlike a nested
  // timeout that they hold back to 4 ms; input and painting come between such tasks.
  const idleChannel = new MessageChannel();
  idleChannel.port1.onmessage = () => {
    idleDue = false;
    if (program) program.idle();
  };
  const timers = new Map(); // the program's timer ids and their intervals
  let modalDepth = 0;
  let menuModel = [];
  let openMenu = null; // {element, items, index, top} of the open popup
  let takenChords = new Set();
  // Device pixels per pixel of the board, and per CSS pixel when the board was sized.
  let boardScale = 1, boardRatio = 1;
  // A finger or pen on the board: a tap, a long press (the Cell menu) or a swipe (nothing).
  const LongPressMs = 500, SwipeCssPixels = 10;
  let press = null;
  let lastTouchEnd = -Infinity, swallowClick = false;
  // A device whose pointer is a finger fits the board to the screen and shows the number pad.
  const touchFirst = matchMedia("(pointer: coarse)").matches || navigator.maxTouchPoints > 0;
  const PadItem = "Kelvar page/Number Pad";
  let pad = null; // the pad's commands, from the program
  let texts = {}; // the page's own texts in the program's language, by their English words
  const t = (english) => texts[english] || english;
  let padMarks = false;
  let wheelCarry = 0;
  let printOpening = false; // the page's own window.print() is under way
  let wheelTarget = null; // (x, y) on the board: whether the program takes the wheel there
  // A menu that opens under a still pointer does not follow it: the browser reports moves when
  // the page changes under the pointer, and only real ones highlight items.
  let pointer = { x: -1, y: -1 };
  let pointerMoved = false;
  document.addEventListener("mousemove", (e) => {
    pointerMoved = e.clientX !== pointer.x || e.clientY !== pointer.y;
    pointer = { x: e.clientX, y: e.clientY };
  }, true);

  const $ = (id) => document.getElementById(id);

  // The service worker (sw.js) keeps the page for loads without the network; a page opened from a
  // file has none.
  if ("serviceWorker" in navigator && /^https?:$/.test(location.protocol))
    window.addEventListener("load", () => navigator.serviceWorker.register("sw.js").catch(() => {}));

  // The program takes the events after the current task (and any call of the program's in it).
  function handOver() {
    if (!program || eventsDue || !queue.length) return;
    eventsDue = true;
    queueMicrotask(() => {
      eventsDue = false;
      if (program) program.events();
    });
  }

  function post(event) {
    queue.push(event);
    handOver();
  }

  // A key event as WebKeys' chordName names a chord: "ctrl+alt+shift+KeyS".
  function chordOf(e) {
    return (e.ctrlKey ? "ctrl+" : "") + (e.altKey ? "alt+" : "") + (e.shiftKey ? "shift+" : "") + e.code;
  }

  function modifiers(e) {
    return (e.shiftKey ? Shift : 0) | (e.ctrlKey ? Control : 0) | (e.altKey ? Alt : 0);
  }

  function escapeHtml(text) {
    return text.replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]);
  }

  // ---- menus

  function buildMenuItems(items) {
    const list = document.createElement("div");
    list.className = "popup";
    list.hidden = true;
    items.forEach((item) => {
      const row = document.createElement("div");
      if (item.kind === "separator") {
        row.className = "separator";
      } else {
        row.className = "item kind-" + item.kind;
        row.innerHTML = '<span class="mark"></span><span class="text">' + item.html +
          '</span><span class="shortcut">' + escapeHtml(item.shortcut) + "</span>" +
          (item.kind === "popup" ? '<span class="arrow">&#9656;</span>' : "");
        if (item.command) row.dataset.command = item.command;
        if (item.kind === "popup") {
          const sub = buildMenuItems(item.items);
          row.appendChild(sub);
          row.submenu = sub;
        }
      }
      row.item = item;
      list.appendChild(row);
    });
    list.addEventListener("mousemove", (e) => {
      const row = e.target.closest(".item");
      if (!pointerMoved || !row || row.parentNode !== list) return;
      highlightRow(list, row);
    });
    list.addEventListener("click", (e) => {
      const row = e.target.closest(".item");
      if (row && row.parentNode === list) chooseRow(row);
      e.stopPropagation();
    });
    return list;
  }

  function relabelItems(list, items) {
    Array.from(list.children).forEach((row, index) => {
      const item = items[index];
      if (!item || !row.classList.contains("item")) return;
      row.item = item;
      row.querySelector(".text").innerHTML = item.html;
      row.querySelector(".shortcut").textContent = item.shortcut;
      if (row.submenu) relabelItems(row.submenu, item.items);
    });
  }

  // The notices' sentence before their button.
  function relabelNotices() {
    ["cancelled", "ended"].forEach((id) => {
      const notice = $(id), sentence = notice.firstChild, button = notice.querySelector("button");
      if (!notice.dataset.english) {
        notice.dataset.english = sentence.textContent.trim();
        button.dataset.english = button.textContent;
      }
      sentence.textContent = t(notice.dataset.english) + " ";
      button.textContent = t(button.dataset.english);
    });
  }

  function rowsOf(list) {
    return Array.from(list.children).filter((r) => r.classList.contains("item"));
  }

  function highlightRow(list, row) {
    Array.from(list.children).forEach((r) => {
      r.classList.toggle("highlighted", r === row);
      if (r.submenu && r !== row) r.submenu.hidden = true;
    });
    if (row.submenu) {
      row.submenu.hidden = false;
      post({ k: Ev.Highlight, a: Highlight.Popup });
    } else {
      post({ k: Ev.Highlight, a: Highlight.Command, b: Number(row.dataset.command) });
    }
  }

  function chooseRow(row) {
    if (row.classList.contains("grayed")) return;
    if (row.submenu) {
      highlightRow(row.parentNode, row);
      const first = rowsOf(row.submenu)[0];
      if (first) highlightRow(row.submenu, first);
      return;
    }
    const command = Number(row.dataset.command);
    closeMenus();
    if (pad && command === pad.toggle) togglePad();
    else post({ k: Ev.Command, a: command });
  }

  function closeMenus() {
    if (!openMenu) return;
    openMenu.list.hidden = true;
    openMenu.list.querySelectorAll(".popup").forEach((p) => (p.hidden = true));
    openMenu.list.querySelectorAll(".highlighted").forEach((r) => r.classList.remove("highlighted"));
    if (openMenu.title) openMenu.title.classList.remove("open");
    openMenu = null;
    post({ k: Ev.Highlight, a: Highlight.Closed });
    $("board").focus();
  }

  function openBarMenu(index) {
    const title = $("menubar").children[index];
    if (!title) return;
    closeMenus();
    title.classList.add("open");
    title.list.hidden = false;
    openMenu = { list: title.list, title: title, index: index };
    post({ k: Ev.Highlight, a: Highlight.Popup });
  }

  function innermostList() {
    let list = openMenu.list;
    for (;;) {
      const row = Array.from(list.children).find((r) => r.classList.contains("highlighted") && r.submenu &&
                                                     !r.submenu.hidden && r.submenu.querySelector(".highlighted"));
      if (!row) return list;
      list = row.submenu;
    }
  }

  function menuKey(e) {
    const list = innermostList();
    const rows = rowsOf(list);
    const current = rows.findIndex((r) => r.classList.contains("highlighted"));
    const step = (d) => {
      if (!rows.length) return;
      const next = rows[(current + d + rows.length) % rows.length];
      highlightRow(list, next);
    };
    if (e.key === "Escape") {
      if (list !== openMenu.list) {
        const parentRow = list.parentNode;
        list.hidden = true;
        list.querySelectorAll(".highlighted").forEach((r) => r.classList.remove("highlighted"));
        highlightRow(parentRow.parentNode, parentRow);
      } else closeMenus();
    } else if (e.key === "ArrowDown") step(current < 0 ? 0 : 1);
    else if (e.key === "ArrowUp") step(current < 0 ? 0 : -1);
    else if (e.key === "ArrowRight" && current >= 0 && rows[current].submenu) chooseRow(rows[current]);
    else if ((e.key === "ArrowRight" || e.key === "ArrowLeft") && openMenu.title) {
      const count = $("menubar").children.length;
      openBarMenu((openMenu.index + (e.key === "ArrowRight" ? 1 : count - 1)) % count);
    } else if (e.key === "Enter" && current >= 0) chooseRow(rows[current]);
    else if (e.key.length === 1) {
      const key = e.key.toLowerCase();
      const row = rows.find((r) => r.item.mnemonic === key && !r.classList.contains("grayed"));
      if (row) chooseRow(row);
    }
    e.preventDefault();
  }

  // ---- dialogs

  function dialogControl(id) {
    return document.querySelector("#dialogs > .dialog:last-child [data-control='" + id + "']");
  }

  function buildDialog(model, documentHtml) {
    const dialog = document.createElement("div");
    dialog.className = "dialog";
    dialog.setAttribute("role", "dialog");
    dialog.innerHTML = '<div class="caption"><span class="title"></span><button class="close" tabindex="-1">' +
      "&#x2715;</button></div><div class=\"body\"></div><div class=\"buttons\"></div>";
    dialog.querySelector(".title").textContent = model.caption;
    dialog.dataset.title = model.caption;
    const body = dialog.querySelector(".body"), buttons = dialog.querySelector(".buttons");
    // The model's grid; the first column takes the room that the others leave.
    body.style.gridTemplateColumns = "1fr" + " auto".repeat(model.columns - 1);
    const rows = new Map();
    model.controls.forEach((c) => {
      let element;
      if (c.role === "button") {
        element = document.createElement("button");
        element.innerHTML = c.html;
        if (c.isDefault) element.classList.add("default");
        element.addEventListener("click", () => post({ k: Ev.DialogCommand, a: c.id }));
        buttons.appendChild(element);
      } else {
        if (c.role === "label") {
          element = document.createElement("span");
          element.className = "label" + (c.centred ? " centred" : "");
          element.innerHTML = c.html;
        } else if (c.role === "trackbar") {
          element = document.createElement("input");
          element.type = "range";
          element.addEventListener("input", () => post({ k: Ev.DialogScroll, a: c.id }));
        } else if (c.role === "checkbox") {
          element = document.createElement("label");
          element.className = "check";
          element.innerHTML = '<input type="checkbox"> ' + c.html;
          element.querySelector("input").addEventListener("click", () => post({ k: Ev.DialogCommand, a: c.id }));
        } else if (c.role === "progress") {
          element = document.createElement("div");
          element.className = "progress";
          element.innerHTML = '<div class="fill"></div>';
          element.max = 100;
        } else if (c.role === "richtext") {
          element = document.createElement("div");
          element.className = "document";
          element.tabIndex = 0;
          element.innerHTML = documentHtml || "";
        } else if (c.role === "entry") {
          element = document.createElement("input");
          element.type = "text";
          element.className = "entry";
          element.spellcheck = false;
          element.autocomplete = "off";
          element.setAttribute("autocapitalize", "off");
        } else if (c.role === "picture") {
          element = document.createElement("canvas");
          element.className = "picture" + (c.framed ? " framed" : "");
          element.dataset.picture = c.picture;
        }
        let row = rows.get(c.row);
        if (!row) {
          row = document.createElement("div");
          row.className = "row";
          rows.set(c.row, row);
          body.appendChild(row);
        }
        row.appendChild(element);
        element.style.gridRow = String(c.row + 1);
        element.style.gridColumn = c.column + 1 + " / span " + c.columnSpan;
        if (c.widthChars) element.style.minWidth = c.widthChars * 0.55 + "em";
        if (c.role === "richtext" && c.heightLines) element.style.height = c.heightLines * 1.25 + "em";
      }
      element.dataset.control = c.id;
    });
    dialog.querySelector(".close").addEventListener("click", () => post({ k: Ev.DialogClose }));
    return dialog;
  }

  // The open document's paragraphs that hold tabs, a line each: the widths of the texts between
  // the tabs in the page's font, which the program spaces the tab stops by. The stops count from
  // the paragraph's own edge.
  function documentLines() {
    const lines = [];
    document.querySelectorAll("#dialogs > .dialog:last-child .document p").forEach((p) => {
      const range = document.createRange(), walker = document.createTreeWalker(p, NodeFilter.SHOW_TEXT);
      const cells = [];
      let end = p.getBoundingClientRect().left; // of the last tab
      for (let node; (node = walker.nextNode());)
        for (let at = node.data.indexOf("\t"); at >= 0; at = node.data.indexOf("\t", at + 1)) {
          range.setStart(node, at);
          range.setEnd(node, at + 1);
          const tab = range.getBoundingClientRect();
          cells.push(tab.left - end);
          end = tab.right;
          range.selectNodeContents(p);
          range.setStart(node, at + 1);
        }
      if (cells.length) lines.push(cells.concat(Math.max(0, range.getBoundingClientRect().right - end)));
    });
    return lines;
  }

  // A plain key into a text entry is typing, even where the game takes it as a shortcut.
  function typedIntoEntry(e) {
    const focus = document.activeElement;
    return focus && focus.classList.contains("entry") && !e.ctrlKey && !e.altKey && !e.metaKey;
  }

  function dialogKey(e) {
    const dialog = document.querySelector("#dialogs > .dialog:last-child");
    if (!dialog) return;
    if (e.key === "Escape") {
      post({ k: Ev.DialogCommand, a: 2 });
      e.preventDefault();
    } else if (e.key === "Enter" && !(document.activeElement && document.activeElement.tagName === "BUTTON")) {
      const button = dialog.querySelector("button.default");
      if (button && !button.disabled) post({ k: Ev.DialogCommand, a: Number(button.dataset.control) });
      e.preventDefault();
    } else if (e.altKey && e.key.length === 1) {
      const key = e.key.toLowerCase();
      const target = Array.from(dialog.querySelectorAll("u")).find((u) => u.textContent.toLowerCase() === key);
      if (target) {
        const owner = target.closest("[data-control]");
        const row = owner.closest(".row");
        const focusable = owner.matches("button, label") ? owner.querySelector("input") || owner
                                                         : row && row.querySelector("input");
        if (owner.tagName === "BUTTON") owner.click();
        else if (focusable) focusable.focus();
      }
      e.preventDefault();
    } else if (takenChords.has(chordOf(e)) && !typedIntoEntry(e)) {
      e.preventDefault(); // the game's shortcuts do nothing while a dialog is open, nor does the browser
    }
  }

  function pushModal(element) {
    ++modalDepth;
    $("overlay").hidden = false;
    $("dialogs").appendChild(element);
  }

  function popModal(element) {
    element.remove();
    if (--modalDepth === 0) {
      $("overlay").hidden = true;
      $("board").focus();
    }
  }

  // A small modal box of the page's own: a caption, some content and buttons; resolves with the
  // button's value.
  function modalBox(caption, content, buttons, setup) {
    return new Promise((resolve) => {
      const box = document.createElement("div");
      box.className = "dialog";
      box.dataset.title = caption;
      box.innerHTML = '<div class="caption"><span class="title"></span></div><div class="body"></div>' +
        '<div class="buttons"></div>';
      box.querySelector(".title").textContent = caption;
      box.querySelector(".body").appendChild(content);
      const finish = (value) => {
        popModal(box);
        resolve(value);
      };
      buttons.forEach(([text, value]) => {
        const b = document.createElement("button");
        b.textContent = text;
        b.addEventListener("click", () => finish(value()));
        box.querySelector(".buttons").appendChild(b);
      });
      // Enter presses the first button, Escape cancels; neither reaches the game.
      box.addEventListener("keydown", (e) => {
        // Cancelled, the key's keypress cannot press a button of the box that may follow this one.
        if (e.key === "Escape" || e.key === "Enter") e.preventDefault();
        if (e.key === "Escape") finish(null);
        else if (e.key === "Enter") finish(buttons[0][1]());
        e.stopPropagation();
      });
      pushModal(box);
      if (setup) setup(box, finish);
      (box.querySelector("input") || box.querySelector("button")).focus();
    });
  }

  // ---- keys, mouse and focus

  function onKeyDown(e) {
    if (modalDepth > 0) {
      dialogKey(e);
      return;
    }
    if (openMenu) {
      menuKey(e);
      return;
    }
    const mods = modifiers(e);
    if ((mods === Alt && e.key.length === 1) || (e.key === "F10" && !mods)) {
      const key = e.key.toLowerCase();
      const index = e.key === "F10" ? 0 : menuModel.findIndex((m) => m.mnemonic === key);
      if (index >= 0 && !takenChords.has("alt+" + e.code)) {
        openBarMenu(index);
        e.preventDefault();
        return;
      }
    }
    const browserKey = e.key === "F11" || e.key === "F12" || e.key === "Tab";
    if (takenChords.has(chordOf(e)) || (!e.ctrlKey && !e.altKey && !browserKey)) e.preventDefault();
    post({ k: Ev.Key, a: mods, s: e.code });
  }

  // A point of the viewport in the board's pixels.
  function boardPoint(e) {
    const rect = $("board").getBoundingClientRect();
    const k = boardRatio / boardScale;
    return [Math.floor((e.clientX - rect.left) * k), Math.floor((e.clientY - rect.top) * k)];
  }

  // ---- the board box, the number pad and touch

  function padShown() {
    let chosen = null;
    try {
      chosen = localStorage.getItem(PadItem);
    } catch (e) {} // storage turned off: the device's default
    return chosen === null ? touchFirst : chosen === "1";
  }

  // Without the pad the window is as wide as the board, as on the desktop; with it, as wide as both.
  function sizeWindow() {
    const fixed = !document.body.classList.contains("fitting") && $("pad").hidden;
    $("window").style.width = fixed ? $("board").style.width : "";
  }

  function showPad(shown) {
    $("pad").hidden = !shown;
    sizeWindow();
    document.querySelectorAll("[data-command='" + pad.toggle + "']").forEach((row) => row.classList.toggle("checked", shown));
    post({ k: Ev.Fit });
  }

  function togglePad() {
    const shown = $("pad").hidden;
    try {
      localStorage.setItem(PadItem, shown ? "1" : "0");
    } catch (e) {} // kept for this visit only
    showPad(shown);
  }

  function buildPad() {
    const box = $("pad");
    const button = (label, name, action) => {
      const b = document.createElement("button");
      b.type = "button";
      b.tabIndex = -1;
      b.textContent = t(label);
      b.dataset.pad = name;
      b.dataset.english = label;
      // The board keeps the focus, so that the keys still reach the game.
      b.addEventListener("pointerdown", (e) => e.preventDefault());
      b.addEventListener("mousedown", (e) => e.preventDefault());
      b.addEventListener("click", () => {
        if (!modalDepth && !openMenu) action();
      });
      box.appendChild(b);
      return b;
    };
    // A command that the Cell menu greys (a value of a locked cell) does nothing from the pad either.
    const cellCommand = (command) => {
      const row = document.querySelector("#context-menu [data-command='" + command + "']");
      if (!row || !row.classList.contains("grayed")) post({ k: Ev.Command, a: command });
    };
    for (let digit = 1; digit <= 9; ++digit)
      button(String(digit), String(digit), () => cellCommand((padMarks ? pad.marks : pad.values)[digit - 1]));
    button("Erase", "erase", () => cellCommand(padMarks ? pad.clearMarks : pad.clear));
    const marks = button("Marks", "marks", () => {
      padMarks = !padMarks;
      marks.setAttribute("aria-pressed", String(padMarks));
    });
    marks.setAttribute("aria-pressed", "false");
    button("Undo", "undo", () => post({ k: Ev.Command, a: pad.undo }));
    button("Redo", "redo", () => post({ k: Ev.Command, a: pad.redo }));
    button("Lock", "lock", () => post({ k: Ev.Command, a: pad.lock }));
  }

  // A change of the window's size or of the device's pixel ratio (the browser's zoom, another
  // screen) fits the board again, once a frame.
  let fitDue = false;
  function refit() {
    if (fitDue) return;
    fitDue = true;
    requestAnimationFrame(() => {
      fitDue = false;
      post({ k: Ev.Fit });
    });
  }

  function watchRatio() {
    const query = matchMedia("(resolution: " + window.devicePixelRatio + "dppx)");
    query.addEventListener("change", () => {
      refit();
      watchRatio();
    }, { once: true });
  }

  // Layout counts in 64ths of a CSS pixel: the first count of device pixels from at least that
  // stands at an exact layout position, when the ratio has one within reach.
  function exactDevicePixels(at, ratio) {
    for (let n = at; n < at + 64; ++n)
      if (Math.abs(((n * 64) / ratio) % 1) < 1e-6 || Math.abs(((n * 64) / ratio) % 1) > 1 - 1e-6) return n;
    return at;
  }

  // The canvas on whole device pixels, so that each of its pixels is one of the screen's.
  function alignBoard() {
    const board = $("board");
    board.style.left = board.style.top = "0px";
    const rect = board.getBoundingClientRect(), r = window.devicePixelRatio || 1;
    board.style.left = exactDevicePixels(Math.round(rect.left * r), r) / r - rect.left + "px";
    board.style.top = exactDevicePixels(Math.round(rect.top * r), r) / r - rect.top + "px";
  }

  function attachTouch(board) {
    const cancel = () => {
      if (press) clearTimeout(press.timer);
      press = null;
    };
    board.addEventListener("pointerdown", (e) => {
      if (e.pointerType === "mouse" || modalDepth) return;
      // No mouse events follow, so the tap cannot also be a click that toggles the lock.
      e.preventDefault();
      if (openMenu) closeMenus();
      board.focus();
      cancel();
      const [x, y] = boardPoint(e);
      press = { id: e.pointerId, clientX: e.clientX, clientY: e.clientY, x: x, y: y };
      press.timer = setTimeout(() => {
        press = { id: e.pointerId, long: true };
        post({ k: Ev.RightDown, a: x, b: y, c: 0 });
      }, LongPressMs);
    });
    board.addEventListener("pointermove", (e) => {
      if (press && e.pointerId === press.id &&
          Math.hypot(e.clientX - press.clientX, e.clientY - press.clientY) > SwipeCssPixels)
        cancel();
    });
    board.addEventListener("pointerup", (e) => {
      if (e.pointerType === "mouse") return;
      lastTouchEnd = performance.now();
      if (press && e.pointerId === press.id) {
        if (press.long) swallowClick = true;
        else post({ k: Ev.Tap, a: press.x, b: press.y, c: 0 });
      }
      cancel();
    });
    // The click that ends a long press, which follows its pointerup at once, would land on the Cell
    // menu that opened under the finger.
    document.addEventListener("click", (e) => {
      if (swallowClick && performance.now() - lastTouchEnd < 100) {
        e.stopPropagation();
        e.preventDefault();
      }
      swallowClick = false;
    }, true);
    board.addEventListener("pointercancel", cancel);
  }

  // The wheel's deltas in Windows' units, 120 a notch, up (away from the player) positive.
  function wheelUnits(e) {
    if (typeof e.wheelDeltaY === "number" && e.wheelDeltaY !== 0) return e.wheelDeltaY;
    const perNotch = e.deltaMode === 1 ? 3 : e.deltaMode === 2 ? 1 : 100;
    return (-e.deltaY / perNotch) * 120;
  }

  // The modifier keys held at the last key event, for a print that the browser begins.
  let heldKeys = 0;

  function attachInput() {
    const board = $("board");
    document.addEventListener("keydown", onKeyDown);
    document.addEventListener("keydown", (e) => (heldKeys = modifiers(e)), true);
    document.addEventListener("keyup", (e) => (heldKeys = modifiers(e)), true);
    // The browser's own print (its Ctrl+P, its menu): the program makes the sheets before the
    // browser lays the page out for paper.
    window.addEventListener("beforeprint", () => {
      if (printOpening) return;
      queue.push({ k: Ev.Print, c: heldKeys });
      if (program) program.events();
    });
    board.addEventListener("mousemove", (e) => {
      if (modalDepth || openMenu) return;
      const [x, y] = boardPoint(e);
      post({ k: Ev.Move, a: x, b: y, c: modifiers(e) });
    });
    board.addEventListener("mousedown", (e) => {
      // A browser that still sends a tap's mouse events after it: the tap was handled.
      if (modalDepth || performance.now() - lastTouchEnd < 800) return;
      if (openMenu) closeMenus();
      board.focus();
      const [x, y] = boardPoint(e);
      if (e.button === 0) post({ k: Ev.LeftDown, a: x, b: y, c: modifiers(e) });
      else if (e.button === 2) post({ k: Ev.RightDown, a: x, b: y, c: modifiers(e) });
      e.preventDefault();
    });
    board.addEventListener("contextmenu", (e) => e.preventDefault());
    attachTouch(board);
    // The box's centring moves the board whenever the layout around it changes.
    const aligner = new ResizeObserver(alignBoard);
    aligner.observe($("boardbox"));
    aligner.observe($("window"));
    window.addEventListener("resize", refit);
    watchRatio();
    // The wheel sets the active cell's value only over a digit cell of the focused board; anywhere
    // else it scrolls the page, which a large board overflows.
    board.addEventListener("wheel", (e) => {
      const [x, y] = boardPoint(e);
      if (modalDepth || openMenu || document.activeElement !== board || !wheelTarget || !wheelTarget(x, y)) {
        wheelCarry = 0;
        return;
      }
      e.preventDefault();
      const units = Math.round(wheelUnits(e)) + wheelCarry;
      const notches = Math.trunc(units / 120);
      wheelCarry = units - notches * 120;
      for (let i = 0; i < Math.abs(notches); ++i) post({ k: Ev.Wheel, a: notches > 0 ? 120 : -120, c: modifiers(e) });
    }, { passive: false });
    document.addEventListener("mousedown", (e) => {
      // The board's own press has closed any menu already, and may have opened the Cell menu.
      if (openMenu && e.target.id !== "board" && !e.target.closest(".popup") && !e.target.closest("#menubar"))
        closeMenus();
    });
    const activation = () => post({ k: Ev.Activate, a: document.hasFocus() && !document.hidden ? 1 : 0 });
    window.addEventListener("focus", activation);
    window.addEventListener("blur", activation);
    document.addEventListener("visibilitychange", activation);
    activation();
  }

  // Puts a picture (RGBA bytes, width x height) on a canvas at scale whole pixels per pixel.
  function putPicture(canvas, rgba, width, height, x, y, k) {
    const context = canvas.getContext("2d");
    const image = context.createImageData(width * k, height * k);
    if (k === 1) image.data.set(rgba);
    else {
      const out = image.data, rowBytes = width * k * 4;
      for (let row = 0; row < height; ++row)
        for (let col = 0; col < width; ++col) {
          const from = (row * width + col) * 4;
          for (let dy = 0; dy < k; ++dy)
            for (let dx = 0; dx < k; ++dx) {
              const to = (row * k + dy) * rowBytes + (col * k + dx) * 4;
              out[to] = rgba[from]; out[to + 1] = rgba[from + 1]; out[to + 2] = rgba[from + 2]; out[to + 3] = 255;
            }
        }
    }
    context.putImageData(image, x * k, y * k);
  }

  function download(name, bytes) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  return {
    // ---- the program's calls
    attach(sink) {
      program = sink;
      handOver();
    },
    take: () => queue.shift(),
    startTimer(id, interval) {
      clearInterval(timers.get(id));
      timers.set(id, setInterval(() => post({ k: Ev.Timer, a: id }), Math.max(interval, 10)));
    },
    stopTimer(id) {
      clearInterval(timers.get(id));
      timers.delete(id);
    },
    requestIdle() {
      if (idleDue) return;
      idleDue = true;
      idleChannel.port2.postMessage(0);
    },
    postPaint: () => post({ k: Ev.DialogPaint }),
    // The kept game's Take Over does nothing while a dialog, a box or a menu is open, as the pad's
    // buttons do not.
    postTakeOver() {
      if (!modalDepth && !openMenu) post({ k: Ev.TakeOver });
    },
    // The sheets the print style sheet shows; Print's own command opens the browser's dialog.
    printSheets(svgs, open) {
      $("print-sheets").innerHTML = svgs;
      if (!open) return;
      setTimeout(() => {
        printOpening = true;
        window.print();
        printOpening = false;
      }, 0);
    },
    setWheelTarget: (target) => (wheelTarget = target),
    // A box or file chooser closed: the chosen name, or null.
    postAnswer: (name) => post(name === null ? { k: Ev.Answer, a: 0 } : { k: Ev.Answer, a: 1, s: name }),

    // ---- the main window
    start(menus, chords, padCommands, pageTexts, language) {
      document.documentElement.lang = language;
      menuModel = menus;
      takenChords = new Set(chords);
      pad = padCommands;
      texts = pageTexts;
      relabelNotices();
      document.body.classList.toggle("fitting", touchFirst);
      const bar = $("menubar");
      menus.forEach((menu, index) => {
        const title = document.createElement("div");
        title.className = "title";
        title.innerHTML = '<span class="label">' + menu.html + "</span>";
        title.list = buildMenuItems(menu.items);
        title.appendChild(title.list);
        title.addEventListener("mousedown", (e) => {
          if (e.target.closest(".popup")) return;
          if (openMenu && openMenu.title === title) closeMenus();
          else openBarMenu(index);
          e.preventDefault();
        });
        title.addEventListener("mouseenter", () => {
          if (openMenu && openMenu.title && openMenu.title !== title) openBarMenu(index);
        });
        bar.appendChild(title);
      });
      const context = buildMenuItems(menus.find((m) => m.isCellMenu).items);
      context.id = "context-menu";
      document.body.appendChild(context);
      attachInput();
      buildPad();
      showPad(padShown());
    },
    setBoardSize(width, height, multiple) {
      const board = $("board");
      boardScale = multiple;
      boardRatio = window.devicePixelRatio || 1;
      board.dataset.scale = String(multiple);
      // A few device pixels more than the board's where its own size has no exact CSS width; they
      // stay empty.
      board.width = exactDevicePixels(width * multiple, boardRatio);
      board.height = exactDevicePixels(height * multiple, boardRatio);
      board.style.width = board.width / boardRatio + "px";
      board.style.height = board.height / boardRatio + "px";
      sizeWindow();
      alignBoard();
    },
    boardBox() {
      const rect = $("boardbox").getBoundingClientRect(), ratio = window.devicePixelRatio || 1;
      return { width: Math.floor(rect.width * ratio), height: Math.floor(rect.height * ratio), ratio: ratio,
               fitting: document.body.classList.contains("fitting") };
    },
    menuBarHeight: () => $("menubar").offsetHeight,
    statusHeight: () => ($("status").hidden ? 0 : $("status").offsetHeight),
    // Each word starts at a whole pixel, so a word looks the same wherever it stands in the line.
    showStatus(text) {
      const status = $("status");
      status.hidden = false;
      const parts = Array.from(status.querySelectorAll(".part"));
      status.innerHTML = "";
      parts.forEach((part) => status.appendChild(part)); // floats first, to stand on the line
      const leading = text.match(/^\s*/)[0];
      if (leading) status.appendChild(document.createTextNode(leading));
      for (const word of text.slice(leading.length).match(/\S+\s*/g) || []) {
        const span = document.createElement("span");
        span.className = "word";
        span.textContent = word;
        status.appendChild(span);
      }
      status.querySelectorAll(".word").forEach((span) => {
        span.style.width = Math.ceil(span.getBoundingClientRect().width) + "px";
      });
    },
    // The parts after the first, each with its width in pixels (-1: the rest), stand at the
    // line's right end; the first part is the line's own text.
    setStatusParts(widths) {
      const status = $("status");
      status.querySelectorAll(".part").forEach((part) => part.remove());
      // The last part first: it floats rightmost.
      const parts = document.createDocumentFragment();
      widths.slice(1).reverse().forEach((width, i) => {
        const part = document.createElement("span");
        part.className = "part";
        part.dataset.part = String(widths.length - 1 - i);
        if (width >= 0) part.style.width = width + "px";
        parts.appendChild(part);
      });
      status.prepend(parts);
    },
    setStatusPart(part, text) {
      const element = $("status").querySelector(".part[data-part='" + part + "']");
      if (element) element.textContent = text;
    },
    show() {
      $("window").classList.remove("hidden");
      $("loading").hidden = true;
      $("board").focus();
    },
    setTitle(title) {
      document.title = title;
      $("window").dataset.title = title;
    },
    paint(rgba, width, height, x, y) {
      putPicture($("board"), rgba, width, height, x, y, boardScale);
      const body = document.body.dataset;
      body.paints = String(Number(body.paints || 0) + 1);
      // When the first board reached the screen, counted from the page's load: its start-up time.
      if (!body.firstBoardMs) requestAnimationFrame(() => (body.firstBoardMs = performance.now().toFixed(1)));
    },
    setItem(command, checked, grayed) {
      document.querySelectorAll("[data-command='" + command + "']").forEach((row) => {
        if (checked !== null) row.classList.toggle("checked", checked);
        if (grayed !== null) row.classList.toggle("grayed", grayed);
      });
    },
    // The same menus in another language: each row keeps its check and grey marks.
    relabel(menus, pageTexts, language) {
      closeMenus();
      menuModel = menus;
      texts = pageTexts;
      document.documentElement.lang = language;
      Array.from($("menubar").children).forEach((title, index) => {
        title.querySelector(".label").innerHTML = menus[index].html;
        relabelItems(title.list, menus[index].items);
      });
      relabelItems($("context-menu"), menus.find((m) => m.isCellMenu).items);
      document.querySelectorAll("#pad button[data-english]").forEach((b) => (b.textContent = t(b.dataset.english)));
      relabelNotices();
    },
    popUpCellMenu(x, y) {
      closeMenus();
      const menu = $("context-menu");
      const rect = $("board").getBoundingClientRect(), k = boardScale / boardRatio;
      menu.style.left = rect.left + window.scrollX + x * k + "px";
      menu.style.top = rect.top + window.scrollY + y * k + "px";
      menu.hidden = false;
      // Kept on the screen: moved up, and left, by what would stand out.
      const shown = menu.getBoundingClientRect();
      const view = document.documentElement;
      const dx = Math.max(0, Math.min(shown.right - view.clientWidth, shown.left));
      const dy = Math.max(0, Math.min(shown.bottom - view.clientHeight, shown.top));
      menu.style.left = parseFloat(menu.style.left) - dx + "px";
      menu.style.top = parseFloat(menu.style.top) - dy + "px";
      openMenu = { list: menu, title: null, index: -1 };
      post({ k: Ev.Highlight, a: Highlight.Popup });
    },
    ended(code) {
      $("window").hidden = true;
      $("loading").hidden = true;
      document.body.dataset.exitCode = String(code);
      $(code === -1 ? "cancelled" : "ended").hidden = false;
    },

    // ---- dialogs
    openDialog(model, documentHtml) {
      const dialog = buildDialog(model, documentHtml);
      pushModal(dialog);
      // A dialog with a text entry opens ready for typing, as on the desktop.
      const first = dialog.querySelector("input.entry") || dialog.querySelector("button.default") ||
        dialog.querySelector("button");
      if (first) first.focus();
      return dialog;
    },
    documentLines: documentLines,
    setTabInterval(pixels) {
      document.querySelectorAll("#dialogs > .dialog:last-child .document").forEach((view) => {
        view.style.tabSize = pixels + "px";
      });
    },
    closeDialog() {
      const dialog = document.querySelector("#dialogs > .dialog:last-child");
      if (dialog) popModal(dialog);
    },
    drawPicture(id, rgba, width, height) {
      const canvas = dialogControl(id) || document.querySelector("#dialogs > .dialog:last-child canvas.picture");
      if (!canvas) return;
      canvas.width = width;
      canvas.height = height;
      canvas.style.width = width + "px";
      canvas.style.height = height + "px";
      putPicture(canvas, rgba, width, height, 0, 0, 1);
    },
    control: dialogControl,
    setProgress(id, position, maximum) {
      const bar = dialogControl(id);
      if (!bar) return;
      if (maximum !== null) bar.max = maximum;
      if (position !== null) bar.position = position;
      const max = bar.max || 1, at = Math.max(0, Math.min(bar.position || 0, max));
      bar.firstChild.style.width = (100 * at) / max + "%";
      bar.dataset.position = String(at);
    },

    // ---- boxes of the page's own
    message(text, caption) {
      const content = document.createElement("p");
      content.className = "message";
      content.textContent = text;
      return modalBox(caption, content, [[t("OK"), () => true]]);
    },
    askOpen(title, accept) {
      const content = document.createElement("div");
      content.innerHTML = '<input type="file">';
      const input = content.querySelector("input");
      input.accept = accept;
      let chosen = null;
      return modalBox(title, content, [[t("Open"), () => chosen], [t("Cancel"), () => null]], (box) => {
        input.addEventListener("change", () => {
          const file = input.files[0];
          if (!file) return;
          file.arrayBuffer().then((buffer) => {
            chosen = { name: file.name, bytes: new Uint8Array(buffer) };
            box.dataset.chosen = "1";
          });
        });
      });
    },
    askSave(title, defaultName) {
      const content = document.createElement("div");
      content.innerHTML = '<label><span></span> <input type="text" class="file-name"></label>';
      content.querySelector("span").textContent = t("File name:");
      const input = content.querySelector("input");
      input.value = defaultName;
      return modalBox(title, content, [[t("Save"), () => input.value.trim() || null], [t("Cancel"), () => null]]);
    },
    download: download,
  };
})();
