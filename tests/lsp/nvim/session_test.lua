-- An author's session in Neovim: the run text opened, its diagnostics
-- waited for, a field changed and the diagnostics after it, the line text
-- opened beside it and edited, which the run's diagnostics follow; a quick
-- fix applied.
-- Ends Neovim with status 0 when all held, 1 otherwise.
local tool = os.getenv("SCENARIO_TOOL")
local folder = os.getenv("SCENARIO_FOLDER")
package.path = os.getenv("SCENARIO_EDITORS") .. "/?.lua;" .. package.path
require("scenario").setup({ cmd = { tool, "lsp", "--debounce", "50" } })

local failures = 0
local function expect(ok, what)
  if ok then
    io.stdout:write("ok: " .. what .. "\n")
  else
    failures = failures + 1
    io.stdout:write("FAILED: " .. what .. "\n")
  end
end

local function diagnostics_with(buf, predicate)
  local found = {}
  for _, d in ipairs(vim.diagnostic.get(buf)) do
    if predicate(d) then
      table.insert(found, d)
    end
  end
  return found
end

local function wait_for(buf, predicate)
  vim.wait(20000, function()
    return #diagnostics_with(buf, predicate) > 0
  end, 20)
  return diagnostics_with(buf, predicate)
end

local function line_holding(buf, text)
  for i, line in ipairs(vim.api.nvim_buf_get_lines(buf, 0, -1, false)) do
    if line:find(text, 1, true) then
      return i - 1, line
    end
  end
end

-- The run text: the built-in one has one warning, on line 96, column 12.
vim.cmd("edit " .. folder .. "/Velbrio_Dolvena_30527-.txt")
local run = vim.api.nvim_get_current_buf()
expect(vim.bo[run].fileencoding == "cp1252", "the run text is read as Windows-1252")
local first = wait_for(run, function()
  return true
end)
expect(#first == 1 and first[1].lnum == 95 and first[1].col == 11
  and first[1].severity == vim.diagnostic.severity.WARN,
  "the built-in run text's one warning, where check puts it")

-- A speed of 113 km/h: the warning that it is no multiple of 5, on the field.
local row, text = line_holding(run, "velocita,     900,   115")
vim.api.nvim_buf_set_lines(run, row, row + 1, false, { (text:gsub("115", "113")) })
local speed = wait_for(run, function(d)
  return d.code == "speed_not_multiple_of_5"
end)
expect(#speed == 1 and speed[1].lnum == row and speed[1].col == 21 and speed[1].end_col == 24,
  "a speed of 113 km/h is warned about at its field")

-- Hover on the signal's position: its kilometres and cell.
local signal_row = line_holding(run, "segnale,   76000")
local function request(method, params)
  local answers = vim.lsp.buf_request_sync(run, method, params, 10000) or {}
  for _, answer in pairs(answers) do
    if answer.result then
      return answer.result
    end
  end
end
local hover = request("textDocument/hover", {
  textDocument = vim.lsp.util.make_text_document_params(run),
  position = { line = signal_row, character = 12 },
})
expect(hover and hover.contents.value:find("km 76+000, cella 1521", 1, true) ~= nil,
  "hover on a signal's position tells its kilometres and cell")

-- Completion at the start of a new line of the run: its rows, as snippets.
vim.api.nvim_buf_set_lines(run, signal_row, signal_row, false, { "" })
local items = request("textDocument/completion", {
  textDocument = vim.lsp.util.make_text_document_params(run),
  position = { line = signal_row, character = 0 },
}) or {}
local station = nil
for _, item in ipairs(items.items or items) do
  if item.label == "stazione" then
    station = item
  end
end
expect(station ~= nil and station.insertText:find("^stazione, %${1:posizione in m}") ~= nil,
  "completion offers the station row with its fields as placeholders")
vim.api.nvim_buf_set_lines(run, signal_row, signal_row + 1, false, {})

-- A misspelt keyword: the row is not read; its quick fix, applied, writes
-- the keyword back and the error goes.
local signal_text = vim.api.nvim_buf_get_lines(run, signal_row, signal_row + 1, false)[1]
vim.api.nvim_buf_set_lines(run, signal_row, signal_row + 1, false,
  { (signal_text:gsub("^segnale", "segnlae")) })
local unread = wait_for(run, function(d)
  return d.code == "unread_row"
end)
expect(#unread == 1 and unread[1].lnum == signal_row, "a misspelt keyword is an error at its row")
local actions = request("textDocument/codeAction", {
  textDocument = vim.lsp.util.make_text_document_params(run),
  range = { start = { line = signal_row, character = 2 }, ["end"] = { line = signal_row, character = 2 } },
  context = { diagnostics = {} },
}) or {}
local preferred = nil
for _, action in ipairs(actions) do
  if action.isPreferred then
    preferred = action
  end
end
expect(preferred ~= nil and preferred.kind == "quickfix" and preferred.title == 'scrivi "segnale"',
  "the misspelt keyword's quick fix is offered, preferred")
if preferred then
  vim.lsp.util.apply_workspace_edit(preferred.edit, "utf-16")
end
expect(vim.api.nvim_buf_get_lines(run, signal_row, signal_row + 1, false)[1] == signal_text,
  "the quick fix writes the keyword back")
vim.wait(20000, function()
  return #diagnostics_with(run, function(d)
    return d.code == "unread_row"
  end) == 0
end, 20)
expect(#diagnostics_with(run, function(d)
  return d.code == "unread_row"
end) == 0, "the quick fix clears the error")

-- The line text opened and made 90 km long: the run's station at 96+600 is
-- beyond the track now, error 15 in the run text.
vim.cmd("split " .. folder .. "/Velbrio_Dolvena_linea.txt")
local line = vim.api.nvim_get_current_buf()
local length_row, length_text = line_holding(line, "lunghezza percorso")
vim.api.nvim_buf_set_lines(line, length_row, length_row + 1, false,
  { (length_text:gsub("97000", "90000")) })
local beyond = wait_for(run, function(d)
  return d.code == 15
end)
expect(#beyond == 1 and beyond[1].severity == vim.diagnostic.severity.ERROR
  and beyond[1].message:find("96+600", 1, true) ~= nil,
  "an edit of the line text re-checks the open run text")
local in_line = wait_for(line, function(d)
  return d.code == "item_in_tail"
end)
expect(#in_line == 3, "the line text's own warnings after the edit")

-- The length back: the error goes.
vim.api.nvim_buf_set_lines(line, length_row, length_row + 1, false, { length_text })
vim.wait(20000, function()
  return #diagnostics_with(run, function(d)
    return d.code == 15
  end) == 0
end, 20)
expect(#diagnostics_with(run, function(d)
  return d.code == 15
end) == 0, "mending the line text clears the run's error")

-- :ScenarioVista writes the view page of the texts as they stand (into the
-- temporary folder, the test's own) and asks Neovim to open it.
vim.api.nvim_set_current_buf(run)
vim.cmd("ScenarioVista")
local page = os.getenv("TMPDIR") .. "/scenario_tool/Velbrio_Dolvena_30527.html"
expect(vim.wait(20000, function()
  return vim.loop.fs_stat(page) ~= nil
end, 50), ":ScenarioVista writes the view page")

if failures == 0 then
  vim.cmd("qall!")
else
  vim.cmd("cquit 1")
end
