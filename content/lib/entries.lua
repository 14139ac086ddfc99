-- What all kinds of entry share.

local currentPack = "base"

function pack(name) currentPack = name end

-- Raises an error that is the recipe's fault, not this library's.
function fail(format, ...) error(format:format(...), 0) end

-- A copy of the first table with the fields of the others laid over it.
function with(...)
  local result = {}
  for i = 1, select("#", ...) do
    for key, value in next, select(i, ...) or {} do result[key] = value end
  end
  return result
end

-- The list of make(item, index) over a list, or over 1..n.
function each(items, make)
  local result = {}
  for i = 1, type(items) == "number" and items or #items do
    result[i] = make(type(items) == "number" and i or items[i], i) or false
  end
  return result
end

-- Refuses a misspelt field. `known` is a list of names with spaces between.
function checkFields(fields, known)
  for key in next, fields do
    if type(key) == "string" and not (" " .. known .. " "):find(" " .. key .. " ", 1, true) then
      fail('unknown field "%s" (known: %s)', key, known)
    end
  end
end

-- The path and bytes of a file, looked for beside the recipe and then in lib/.
function readSource(name)
  for _, path in ipairs(name:sub(1, 1) == "/" and { name }
    or { host.folder .. "/" .. name, host.library .. "/" .. name }) do
    local file <close> = io.open(path, "rb")
    if file then return path, file:read "a" end
  end
  fail("missing file %s", name)
end

-- Makes the function by which recipes declare a kind of entry. makeJob turns its fields into all that the bake needs.
function entryKind(kind, makeJob)
  return function(fields)
    local ok, problem = pcall(function()
      if not (type(fields.name) == "string" and (fields.name .. "/"):gsub("[%w_%-]+/", "") == "") then
        fail "a name is made of letters, digits, _ and -, with / between its parts"
      end
      host.declare(currentPack, kind, fields.name, makeJob(fields))
    end)
    if not ok then fail('%s "%s": %s', kind, fields.name, problem) end
  end
end

data = entryKind("data", function(fields)
  checkFields(fields, "name value file")
  if not fields.file then return { value = fields.value or fail "needs a value or a file" } end
  local path, bytes = readSource(fields.file)
  return { file = path, digest = host.digest(bytes) }
end)
