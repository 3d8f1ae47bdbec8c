# `cmake --install build [--prefix DIR]`: the game, its baked content, and what the Linux desktop needs to offer it in
# its menus and software centres: a desktop entry, an icon in the sizes that icon themes look for, and the metainfo.

include(GNUInstallDirs)
set(TIDETOWN_APP_ID org.tidetown.Tidetown)
set(desktop ${CMAKE_SOURCE_DIR}/desktop)
# The sizes that the hicolor theme's folders are made for; anything in between is scaled from the SVG.
set(icon_sides 16 24 32 48 64 128 256 512)

set(icons)
foreach(side IN LISTS icon_sides)
  set(icon ${CMAKE_BINARY_DIR}/icons/${side}/${TIDETOWN_APP_ID}.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${side}
    COMMAND tidetown-bake ${CMAKE_SOURCE_DIR}/content ${icon} --icon ${desktop}/tidetown.svg --icon-size ${side}
    DEPENDS tidetown-bake ${desktop}/tidetown.svg
    COMMENT "Drawing the ${side}-pixel icon")
  list(APPEND icons ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${icons})

install(TARGETS tidetown RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Beside the program, the game looks for its content in ../share/tidetown/content (engine/assets/assets.cpp).
install(DIRECTORY ${CMAKE_BINARY_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tidetown/content
        PATTERN .baked EXCLUDE PATTERN .jobs EXCLUDE)
install(FILES ${desktop}/tidetown.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TIDETOWN_APP_ID}.svg)
install(FILES ${desktop}/${TIDETOWN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop}/${TIDETOWN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
