// The page as screen readers read it, kept apart from how it looks: a hidden grid that mirrors the
// board (the program hands over each change, frontend/web/WebBoardGrid.h), the status line as a
// polite live region, and the roles and states of the menus and dialogs, which follow the page's
// own classes as page.js sets them. Nothing here changes what the page shows.
var KelvarAccess = (function () {
  "use strict";
  const $ = (id) => document.getElementById(id);
  let grid = null;
  let cells = [];
  let active = -1;
  let lastId = 0;
  const newId = (prefix) => prefix + "-" + ++lastId;
  let texts = {}; // the page's own texts in the program's language, by their English words
  const t = (english) => texts[english] || english;

  // ---- the board

  // Out of sight but in the accessibility tree.
  function hideVisually(element) {
    Object.assign(element.style, { position: "absolute", width: "1px", height: "1px", overflow: "hidden",
                                   clipPath: "inset(50%)", whiteSpace: "nowrap" });
  }

  function makeGrid(rows, columns) {
    if (!grid) {
      grid = document.createElement("div");
      grid.id = "board-grid";
      grid.setAttribute("role", "grid");
      grid.setAttribute("aria-label", t("Board"));
      hideVisually(grid);
      $("board").after(grid);
    }
    grid.setAttribute("aria-rowcount", rows);
    grid.setAttribute("aria-colcount", columns);
    grid.textContent = "";
    cells = [];
    active = -1;
    for (let r = 0; r < rows; ++r) {
      const row = document.createElement("div");
      row.setAttribute("role", "row");
      row.setAttribute("aria-rowindex", r + 1);
      for (let c = 0; c < columns; ++c) {
        const cell = document.createElement("div");
        cell.setAttribute("role", "gridcell");
        cell.setAttribute("aria-colindex", c + 1);
        cell.setAttribute("aria-selected", "false");
        cell.id = "board-cell-" + (r * columns + c);
        row.appendChild(cell);
        cells.push(cell);
      }
      grid.appendChild(row);
    }
  }

  function updateBoard(changes) {
    if (changes.rows !== undefined) makeGrid(changes.rows, changes.columns);
    changes.cells.forEach(([index, name]) => {
      if (cells[index]) cells[index].textContent = name;
    });
    if (changes.active !== active) {
      if (cells[active]) cells[active].setAttribute("aria-selected", "false");
      active = changes.active;
      if (cells[active]) cells[active].setAttribute("aria-selected", "true");
    }
    // The focused canvas reads as the active cell.
    labelBoard();
  }

  function labelBoard() {
    $("board").setAttribute("aria-label", cells[active] ? cells[active].textContent : t("Board"));
  }

  // ---- menus: their roles, and their checks and greying as the items' classes show them

  function itemRole(item) {
    return item.classList.contains("kind-check") ? "menuitemcheckbox"
         : item.classList.contains("kind-radio") ? "menuitemradio" : "menuitem";
  }

  function markItem(item) {
    if (item.classList.contains("separator")) {
      item.setAttribute("role", "separator");
      return;
    }
    if (!item.classList.contains("item")) return;
    const role = itemRole(item);
    item.setAttribute("role", role);
    if (item.submenu) item.setAttribute("aria-haspopup", "menu");
    if (role !== "menuitem") item.setAttribute("aria-checked", String(item.classList.contains("checked")));
    item.setAttribute("aria-disabled", String(item.classList.contains("grayed")));
    const text = item.querySelector(".text");
    if (text) item.setAttribute("aria-label", text.textContent);
  }

  function markMenu(list) {
    list.setAttribute("role", "menu");
    Array.from(list.children).forEach(markItem);
  }

  function markMenus() {
    const bar = $("menubar");
    bar.setAttribute("role", "menubar");
    Array.from(bar.children).forEach((title) => {
      title.setAttribute("role", "menuitem");
      title.setAttribute("aria-haspopup", "menu");
      const words = Array.from(title.childNodes).filter((n) => n !== title.list);
      title.setAttribute("aria-label", words.map((n) => n.textContent).join(""));
    });
    document.querySelectorAll("#menubar .popup, #context-menu").forEach(markMenu);
    new MutationObserver((records) => {
      records.forEach((r) => {
        if (r.target.classList && r.target.classList.contains("item")) markItem(r.target);
        if (r.target.classList && r.target.classList.contains("title"))
          r.target.setAttribute("aria-expanded", String(r.target.classList.contains("open")));
      });
    }).observe(document.body, { subtree: true, attributes: true, attributeFilter: ["class"] });
  }

  // ---- dialogs: named by their captions, their controls by their labels

  function markDialog(dialog) {
    dialog.setAttribute("role", "dialog");
    dialog.setAttribute("aria-modal", "true");
    const title = dialog.querySelector(".caption .title");
    if (title) {
      title.id = title.id || newId("dialog-title");
      dialog.setAttribute("aria-labelledby", title.id);
    }
    const close = dialog.querySelector(".caption .close");
    if (close) close.setAttribute("aria-label", t("Close"));
    const message = dialog.querySelector(".message");
    if (message) {
      message.id = message.id || newId("dialog-message");
      dialog.setAttribute("aria-describedby", message.id);
    }
    // A trackbar's row: its name before it, its shown value after it.
    dialog.querySelectorAll(".row").forEach((row) => {
      const range = row.querySelector("input[type=range]");
      if (!range) return;
      const labels = Array.from(row.querySelectorAll(".label"));
      const before = labels.filter((l) => l.compareDocumentPosition(range) & Node.DOCUMENT_POSITION_FOLLOWING);
      const after = labels.find((l) => range.compareDocumentPosition(l) & Node.DOCUMENT_POSITION_FOLLOWING);
      if (before.length) {
        const name = before[before.length - 1];
        name.id = name.id || newId("dialog-label");
        range.setAttribute("aria-labelledby", name.id);
      }
      if (after) {
        // Chromium takes no value text from a native slider, so the shown value describes it too.
        after.id = after.id || newId("dialog-value");
        range.setAttribute("aria-describedby", after.id);
        const show = () => range.setAttribute("aria-valuetext", after.textContent);
        show();
        new MutationObserver(show).observe(after, { childList: true, characterData: true, subtree: true });
      }
    });
  }

  function start(pageTexts) {
    texts = pageTexts;
    const status = $("status");
    status.setAttribute("role", "status");
    status.setAttribute("aria-live", "polite");
    labelBoard();
    markMenus();
    document.querySelectorAll("#dialogs > .dialog").forEach(markDialog);
    new MutationObserver((records) => {
      records.forEach((r) => r.addedNodes.forEach((node) => {
        if (node.classList && node.classList.contains("dialog")) markDialog(node);
      }));
    }).observe($("dialogs"), { childList: true });
  }

  // The page's language changed: the labels of the board and of the open dialogs follow.
  function relabel(pageTexts) {
    texts = pageTexts;
    if (grid) grid.setAttribute("aria-label", t("Board"));
    labelBoard();
    document.querySelectorAll("#dialogs .caption .close").forEach((close) => close.setAttribute("aria-label", t("Close")));
  }

  return { start: start, relabel: relabel, updateBoard: updateBoard };
})();
