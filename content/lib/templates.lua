-- SVG text with {{ expressions }} and {% statements %}.

-- Line breaks are kept in place, so that an error names the template's own line.
local function compile(source)
  local code, position = { "local emit_, value_ = ...;" }, 1
  while true do
    local opening, _, mark = source:find("{([{%%])", position)
    code[#code + 1] = ("emit_(%q);"):format(source:sub(position, (opening or 0) - 1))
    if not opening then return table.concat(code) end
    local closing = source:find(mark == "{" and "}}" or "%}", opening + 2, true)
    if not closing then fail("a {%s is never closed", mark) end
    while mark == "{" and source:sub(closing + 2, closing + 2) == "}" do closing = closing + 1 end
    local inside = source:sub(opening + 2, closing - 1)
    code[#code + 1] = mark == "{" and ("value_((%s), %q);"):format(inside, (inside:gsub("%s+", " "))) or inside .. " "
    position = closing + 2
  end
end

local function run(source, name, params)
  local names = setmetatable(with(params), { __index = _G })
  local chunk, problem = load(compile(source), "=" .. name, "t", names)
  if not chunk then fail("%s", problem) end
  local parts = {}
  local function emit(body) parts[#parts + 1] = flatten(body) end
  chunk(emit, function(value, expression)
    if value == nil or type(value) == "function" then error(("{{%s}} has no value"):format(expression), 2) end
    emit(value)
  end)
  return table.concat(parts)
end

function expand(source, params) return run(source, "inline template", params) end

-- What is inside a template's root <svg>, if it has one, and that root's viewBox.
function readTemplate(file, params)
  local _, source = readSource(file)
  local body = run(source, file, params):gsub("^%s*<%?xml.-%?>", "")
  local root, inside = body:match "^%s*(<svg.->)(.*)</svg>%s*$"
  if not root then return body, nil end
  local view = {}
  for number in (root:match 'viewBox="(.-)"' or ""):gmatch "[^%s,]+" do view[#view + 1] = tonumber(number) end
  return inside, #view == 4 and view or nil
end

function include(file, params) return (readTemplate(file, params)) end
