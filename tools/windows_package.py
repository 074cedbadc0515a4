#!/usr/bin/env python3
"""The Windows edition's two packages, from the folder the program and its data are laid out in.

  windows_package.py zip FOLDER OUT.zip    the folder as one zip, the folder's name its top
  windows_package.py fix-msi OUT.msi VERSION
                                           the installer's summary as the version and the
                                           commit give it (wixl writes a random revision and
                                           the time it ran)
  windows_package.py wxs FOLDER VERSION ICON OUT.wxs
                                           the installer's source for wixl, run in the folder
                                           FOLDER and ICON are in: FOLDER under
                                           Program Files, a Start menu entry, the icon shown in
                                           Apps & features

Both are the same bytes for the same folder and the same SOURCE_DATE_EPOCH: the files in sorted
order, dated by the commit, and every identifier in the installer derived from its path and the
version rather than made up anew.
"""
import os
import struct
import sys
import time
import uuid
import zipfile
from xml.sax.saxutils import quoteattr

# The installer's own namespace of identifiers: every product, package and component identifier is
# made from it, so that the same version of the same file always gets the same one.
NAMESPACE = uuid.UUID('9c8d3f5e-4b9a-4a52-9f0e-2d7c1b6a8e41')
UPGRADE_CODE = '{3F0B8E1C-6A2D-4C7E-9B15-8D4A2E6F1C93}'


def files_under(folder):
    for root, dirs, names in os.walk(folder):
        dirs.sort()
        for name in sorted(names):
            path = os.path.join(root, name)
            yield os.path.relpath(path, folder).replace(os.sep, '/')


def write_zip(folder, out):
    stamp = time.gmtime(int(os.environ.get('SOURCE_DATE_EPOCH', '315532800')))[:6]
    top = os.path.basename(os.path.normpath(folder))
    with zipfile.ZipFile(out, 'w', zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for relative in files_under(folder):
            info = zipfile.ZipInfo(f'{top}/{relative}', date_time=max(stamp, (1980, 1, 1, 0, 0, 0)))
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            info.create_system = 0
            with open(os.path.join(folder, relative), 'rb') as f:
                archive.writestr(info, f.read())


def guid(*parts):
    return '{' + str(uuid.uuid5(NAMESPACE, '/'.join(parts))).upper() + '}'


def identifier(prefix, relative):
    return prefix + '_' + ''.join(c if c.isalnum() else '_' for c in relative)


def directory_tree(folder):
    """The folders under the program's folder, each with its files."""
    tree = {'': []}
    for relative in files_under(folder):
        parent = os.path.dirname(relative)
        path = ''
        for part in [p for p in parent.split('/') if p]:
            path = f'{path}/{part}' if path else part
            tree.setdefault(path, [])
        tree[parent].append(relative)
    return tree


def write_directory(lines, tree, folder, path, depth):
    indent = '  ' * depth
    for relative in tree[path]:
        source = os.path.join(os.path.basename(os.path.normpath(folder)), relative)
        lines.append(f'{indent}<Component Id="{identifier("c", relative)}" Guid="{guid("component", relative)}" '
                     f'Win64="yes">')
        lines.append(f'{indent}  <File Id="{identifier("f", relative)}" Name={quoteattr(os.path.basename(relative))} '
                     f'Source={quoteattr(source)} KeyPath="yes"/>')
        lines.append(f'{indent}</Component>')
    children = sorted(p for p in tree if p and os.path.dirname(p) == path)
    for child in children:
        lines.append(f'{indent}<Directory Id="{identifier("d", child)}" Name={quoteattr(os.path.basename(child))}>')
        write_directory(lines, tree, folder, child, depth + 1)
        lines.append(f'{indent}</Directory>')


def write_wxs(folder, version, icon, out):
    tree = directory_tree(folder)
    components = [identifier('c', relative) for relative in files_under(folder)] + ['c_start_menu']
    lines = [
        '<?xml version="1.0" encoding="utf-8"?>',
        '<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">',
        f'  <Product Id="{guid("product", version)}" Name="Pilvo Dice" Language="1033" Version="{version}"',
        f'           Manufacturer="Pilvo Dice developers" UpgradeCode="{UPGRADE_CODE}">',
        f'    <Package Id="{guid("package", version)}" InstallerVersion="500" Compressed="yes"',
        '             InstallScope="perMachine" Manufacturer="Pilvo Dice developers"',
        f'             Description="Pilvo Dice {version}" Comments="A dice betting game against the house\'s bank"/>',
        '    <Media Id="1" Cabinet="pilvo.cab" EmbedCab="yes"/>',
        f'    <Icon Id="pilvo_dice.ico" SourceFile={quoteattr(icon)}/>',
        '    <Property Id="ARPPRODUCTICON" Value="pilvo_dice.ico"/>',
        '    <Directory Id="TARGETDIR" Name="SourceDir">',
        '      <Directory Id="ProgramFiles64Folder">',
        '        <Directory Id="INSTALLDIR" Name="Pilvo Dice">',
    ]
    write_directory(lines, tree, folder, '', 5)
    lines += [
        '        </Directory>',
        '      </Directory>',
        '      <Directory Id="ProgramMenuFolder">',
        f'        <Component Id="c_start_menu" Guid="{guid("component", "start menu")}" Win64="yes">',
        '          <Shortcut Id="start_menu" Name="Pilvo Dice" Description="Bet against the house with three dice"',
        '                    Target="[INSTALLDIR]pilvo-dice.exe" WorkingDirectory="INSTALLDIR"/>',
        '          <RegistryValue Root="HKLM" Key="Software\\Pilvo Dice" Name="StartMenuEntry" Type="integer"',
        '                         Value="1" KeyPath="yes"/>',
        '        </Component>',
        '      </Directory>',
        '    </Directory>',
        '    <Feature Id="Game" Title="Pilvo Dice" Level="1">',
    ]
    lines += [f'      <ComponentRef Id="{component}"/>' for component in components]
    lines += ['    </Feature>', '  </Product>', '</Wix>', '']
    with open(out, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines))


# The summary's properties that wixl makes up: the revision (the package's code) and two dates.
PID_REVNUMBER, PID_CREATE_DTM, PID_LASTSAVE_DTM = 9, 12, 13
VT_LPSTR, VT_FILETIME = 30, 64


def filetime(epoch):
    return (epoch + 11644473600) * 10_000_000


def fix_msi(path, version):
    import olefile  # Debian's python3-olefile; only the packaging needs it

    with olefile.OleFileIO(path, write_mode=True) as msi:
        name = '\x05SummaryInformation'
        data = bytearray(msi.openstream(name).read())
        section = struct.unpack_from('<I', data, 44)[0]
        count = struct.unpack_from('<I', data, section + 4)[0]
        stamp = filetime(int(os.environ.get('SOURCE_DATE_EPOCH', '315532800')))
        for n in range(count):
            pid, offset = struct.unpack_from('<II', data, section + 8 + 8 * n)
            at = section + offset
            kind = struct.unpack_from('<I', data, at)[0]
            if pid == PID_REVNUMBER and kind == VT_LPSTR:
                length = struct.unpack_from('<I', data, at + 4)[0]
                revision = guid('package', version).encode('ascii') + b'\0'
                if len(revision) != length:
                    sys.exit('the installer\'s revision is not a GUID')
                data[at + 8:at + 8 + length] = revision
            elif pid in (PID_CREATE_DTM, PID_LASTSAVE_DTM) and kind == VT_FILETIME:
                struct.pack_into('<Q', data, at + 4, stamp)
        msi.write_stream(name, bytes(data))


def main(argv):
    if len(argv) == 4 and argv[1] == 'zip':
        write_zip(argv[2], argv[3])
    elif len(argv) == 4 and argv[1] == 'fix-msi':
        fix_msi(argv[2], argv[3])
    elif len(argv) == 6 and argv[1] == 'wxs':
        write_wxs(argv[2], argv[3], argv[4], argv[5])
    else:
        sys.exit(__doc__)


if __name__ == '__main__':
    main(sys.argv)
