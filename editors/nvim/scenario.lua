-- The scenario texts in Neovim (0.7 or later): `scenario_tool lsp` started
-- for every line text (ID_linea.txt) and run text (ID_NUMERO-.txt) opened,
-- one server for the whole session, and the texts read and written in
-- Windows-1252, as the installer writes them.
--
--   require("scenario").setup({ cmd = { "/path/to/scenario_tool", "lsp" } })
local M = {}

local patterns = { "*_linea.txt", "*-.txt" }
local client_id = nil

-- The view page the server writes (:ScenarioVista) opens in the browser.
local function show_document(_, result)
  if not result.external then
    vim.cmd("edit " .. vim.fn.fnameescape(vim.uri_to_fname(result.uri)))
    return { success = true }
  end
  local opener = { "xdg-open" }
  if vim.fn.has("win32") == 1 then
    opener = { "cmd", "/c", "start", "" }
  elseif vim.fn.has("mac") == 1 then
    opener = { "open" }
  end
  table.insert(opener, result.uri)
  return { success = vim.fn.jobstart(opener, { detach = true }) > 0 }
end

local function start(cmd)
  if client_id and vim.lsp.get_client_by_id(client_id) then
    return client_id
  end
  client_id = vim.lsp.start_client({
    name = "scenario_tool",
    cmd = cmd,
    root_dir = vim.loop.cwd(),
    handlers = { ["window/showDocument"] = show_document },
  })
  return client_id
end

function M.setup(opts)
  opts = opts or {}
  local cmd = opts.cmd or { "scenario_tool", "lsp" }
  local group = vim.api.nvim_create_augroup("scenario_texts", { clear = true })
  vim.api.nvim_create_user_command("ScenarioVista", function()
    vim.lsp.buf.execute_command({
      command = "scenario_tool.vista",
      arguments = { vim.uri_from_bufnr(0) },
    })
  end, { desc = "La pagina di scenario_tool view dei testi come sono nell'editor" })
  -- Read the texts as Windows-1252 whatever 'fileencodings' says, and
  -- write them back so; a new text is Windows-1252 too.
  local saved_encodings = nil
  vim.api.nvim_create_autocmd("BufReadPre", {
    group = group,
    pattern = patterns,
    callback = function()
      saved_encodings = vim.o.fileencodings
      vim.o.fileencodings = "cp1252"
    end,
  })
  vim.api.nvim_create_autocmd({ "BufReadPost", "BufNewFile" }, {
    group = group,
    pattern = patterns,
    callback = function(args)
      if saved_encodings then
        vim.o.fileencodings = saved_encodings
        saved_encodings = nil
      end
      if vim.bo[args.buf].fileencoding == "" then
        vim.bo[args.buf].fileencoding = "cp1252"
      end
      local id = start(cmd)
      if id then
        vim.lsp.buf_attach_client(args.buf, id)
      end
    end,
  })
end

return M
