for name, body in pairs((require "places")) do backdrop { name = "backdrops/" .. name, svg = body } end
