# Run by `cmake --install` (and so by CPack): makes the files Debian wants in forms the sources do
# not keep. CREELIX_ICON, CREELIX_MAN_PAGES, CREELIX_CHANGELOG, CREELIX_DEBIAN_CHANGELOG and
# CREELIX_SCRATCH come from the install code before it.
# file(INSTALL) adds DESTDIR itself.
set(root ${CMAKE_INSTALL_PREFIX})
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(GZIP gzip REQUIRED)
file(MAKE_DIRECTORY ${CREELIX_SCRATCH})

foreach(size 16 24 32 48 64 128 256)
    set(png ${CREELIX_SCRATCH}/${size}/creelix.png)
    file(MAKE_DIRECTORY ${CREELIX_SCRATCH}/${size})
    execute_process(COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${CREELIX_ICON}
        COMMAND_ERROR_IS_FATAL ANY)
    file(INSTALL ${png} DESTINATION ${root}/share/icons/hicolor/${size}x${size}/apps)
endforeach()

# -n leaves out the name and time, so the same sources make the same package.
function(install_gzipped source name destination)
    execute_process(COMMAND ${GZIP} -9n --stdout ${source} OUTPUT_FILE ${CREELIX_SCRATCH}/${name}.gz
        COMMAND_ERROR_IS_FATAL ANY)
    file(INSTALL ${CREELIX_SCRATCH}/${name}.gz DESTINATION ${root}/${destination})
endfunction()
foreach(page ${CREELIX_MAN_PAGES})
    get_filename_component(name ${page} NAME)
    install_gzipped(${page} ${name} share/man/man1)
endforeach()
install_gzipped(${CREELIX_CHANGELOG} changelog share/doc/creelix)
install_gzipped(${CREELIX_DEBIAN_CHANGELOG} changelog.Debian share/doc/creelix)
